<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>common::CommonDialog</name>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Datei nicht gefunden.
Überprüfen Sie den Dateinamen und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>common::SettingsStore</name>
    <message>
        <source>%1
%2: the file could not be written (%3).</source>
        <translation>%1
%2: Die Datei konnte nicht geschrieben werden (%3).</translation>
    </message>
</context>
<context>
    <name>common::open_application</name>
    <message>
        <source>cannot open a display (set DISPLAY, or %1)</source>
        <translation>kann keine Anzeige öffnen (DISPLAY setzen oder %1)</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is a window program</source>
        <translation>aus einer Desktop-Sitzung starten: es ist ein Fensterprogramm</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is an icon bar</source>
        <translation>aus einer Desktop-Sitzung starten: es ist eine Symbolleiste</translation>
    </message>
    <message>
        <source>use the batch command line: slimtag --help</source>
        <translation>die Befehlszeile verwenden: slimtag --help</translation>
    </message>
</context>
<context>
    <name>glyphory::Form1</name>
    <message>
        <source>Glyphory</source>
        <translation>Glyphory</translation>
    </message>
    <message>
        <source>The chosen code form was not saved.</source>
        <translation>Die gewählte Schreibweise wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The entity list was not read.
%1</source>
        <translation>Die Liste der Entitäten wurde nicht gelesen.
%1</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entitäten</translation>
    </message>
    <message>
        <source>Entity code</source>
        <translation>Entitätscode</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Note: some symbols may be displayed here and in M$IE as squares (e.g. &amp;isin;, &amp;notin;).</source>
        <translation>Hinweis: Manche Zeichen erscheinen hier und im M$IE als Kästchen (z. B. &amp;isin;, &amp;notin;).</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>A name (ntilde), the character (ñ) or its code point (U+00F1, &amp;#241;, &amp;#xF1;, 241); Enter: the next match</source>
        <translation>Ein Name (ntilde), das Zeichen (ñ) oder sein Codepunkt (U+00F1, &amp;#241;, &amp;#xF1;, 241); Eingabetaste: nächster Treffer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Code form</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dezimal</translation>
    </message>
    <message>
        <source>He&amp;x</source>
        <translation>He&amp;x</translation>
    </message>
    <message>
        <source>&amp;All HTML names</source>
        <translation>&amp;Alle HTML-Namen</translation>
    </message>
    <message>
        <source>Copy c&amp;haracter</source>
        <translation>&amp;Zeichen kopieren</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Code point</source>
        <translation>Codepunkt</translation>
    </message>
    <message>
        <source>Unicode name</source>
        <translation>Unicode-Name</translation>
    </message>
    <message>
        <source>No character: not a reference HTML knows</source>
        <translation>Kein Zeichen: keine Referenz, die HTML kennt</translation>
    </message>
    <message>
        <source>%1, invisible</source>
        <translation>%1, unsichtbar</translation>
    </message>
    <message>
        <source>No name; its numbers</source>
        <translation>Kein Name; nur Nummern</translation>
    </message>
    <message>
        <source>No reference gives %1</source>
        <translation>Keine Referenz ergibt %1</translation>
    </message>
    <message>
        <source>No match: not a character</source>
        <translation>Kein Treffer: kein Zeichen</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>(old form, no ;)</source>
        <translation>(alte Form, ohne ;)</translation>
    </message>
    <message>
        <source>Old form without “;”: %1 is safer</source>
        <translation>Alte Form ohne „;“: %1 ist sicherer</translation>
    </message>
    <message>
        <source>HTML reads %1 without its “;” only for old pages, and calls it a parse error. Inside an attribute value, %1 followed by “=”, a letter or a digit (%1=, %1x) is not read as a character at all. %2 is read the same everywhere.</source>
        <translation>HTML liest %1 ohne „;“ nur alten Seiten zuliebe und wertet es als Parse-Fehler. In einem Attributwert wird %1, gefolgt von „=“, einem Buchstaben oder einer Ziffer (%1=, %1x), gar nicht als Zeichen gelesen. %2 wird überall gleich gelesen.</translation>
    </message>
    <message>
        <source>Unicode name. %1</source>
        <translation>Unicode-Name. %1</translation>
    </message>
    <message>
        <source>%1 of %2, no name; its numbers</source>
        <translation>%1 von %2, kein Name; nur Nummern</translation>
    </message>
    <message>
        <source>Favour&amp;ites:</source>
        <translation>Favor&amp;iten:</translation>
    </message>
    <message>
        <source>S&amp;tar</source>
        <translation>Mer&amp;ken</translation>
    </message>
    <message>
        <source>Star the entry shown, or unstar it (Ctrl+D)</source>
        <translation>Den gezeigten Eintrag merken oder die Markierung aufheben (Strg+D)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>&amp;Recent:</source>
        <translation>Zu&amp;letzt:</translation>
    </message>
    <message>
        <source>The last 20 entries copied, newest first</source>
        <translation>Die letzten 20 kopierten Einträge, neueste zuerst</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt kopiert</translation>
    </message>
    <message>
        <source>Uns&amp;tar</source>
        <translation>Nicht mer&amp;ken</translation>
    </message>
</context>
<context>
    <name>launcher::Form1</name>
    <message>
        <source>Launcher</source>
        <translation>Startleiste</translation>
    </message>
    <message>
        <source>The place of the bar was not saved.</source>
        <translation>Die Position der Leiste wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Not installed beside the launcher.</source>
        <translation>Nicht neben der Startleiste installiert.</translation>
    </message>
    <message>
        <source>Pagequill</source>
        <translation>Pagequill</translation>
    </message>
    <message>
        <source>Creates and edits your text and HTML files, converts them to another charset, and so on.</source>
        <translation>Erstellt und bearbeitet Ihre Text- und HTML-Dateien, wandelt sie in eine andere Zeichenkodierung um und mehr.</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Converts a color selected by you into the format needed for webpages.</source>
        <translation>Wandelt eine von Ihnen gewählte Farbe in das Format für Webseiten um.</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>Creates cascaded style sheets.</source>
        <translation>Erstellt Cascading Style Sheets (CSS).</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Contains a lot of various snippets to use on your webpage.</source>
        <translation>Enthält viele Code-Schnipsel für Ihre Webseite.</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>Decreases the size of your .html and .css files.</source>
        <translation>Verkleinert Ihre .html- und .css-Dateien.</translation>
    </message>
    <message>
        <source>Glyphory</source>
        <translation>Glyphory</translation>
    </message>
    <message>
        <source>Contains the escape sequences used for displaying various special symbols on your webpage.</source>
        <translation>Enthält die Zeichenreferenzen, mit denen Sie Sonderzeichen auf Ihrer Webseite darstellen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the Launcher.</source>
        <translation>Startleiste beenden.</translation>
    </message>
</context>
<context>
    <name>slimtag::frmMain</name>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimieren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Instead of line breaks:</source>
        <translation>Statt Zeilenumbrüchen:</translation>
    </message>
    <message>
        <source>Insert space</source>
        <translation>Leerzeichen einfügen</translation>
    </message>
    <message>
        <source>Insert none</source>
        <translation>Nichts einfügen</translation>
    </message>
    <message>
        <source>Write optimized code:</source>
        <translation>Optimierten Code schreiben:</translation>
    </message>
    <message>
        <source>To the same file</source>
        <translation>In dieselbe Datei</translation>
    </message>
    <message>
        <source>To another file</source>
        <translation>In andere Datei</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output file...</source>
        <translation>Ausgabedatei wählen...</translation>
    </message>
    <message>
        <source>Remove:</source>
        <translation>Entfernen:</translation>
    </message>
    <message>
        <source>Pair spaces</source>
        <translation>Doppelte Leerzeichen</translation>
    </message>
    <message>
        <source>Spaces beetween tags</source>
        <translation>Leerzeichen zwischen Tags</translation>
    </message>
    <message>
        <source>Line Breaks</source>
        <translation>Zeilenumbrüche</translation>
    </message>
    <message>
        <source>HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*</source>
        <translation>HTML-Dateien (*.htm, *.html)|*.htm;*.html|CSS-Dateien (*.css)|*.css|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>You didn&apos;t define output file. Do you want to do it it now?</source>
        <translation>Sie haben keine Ausgabedatei festgelegt. Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>Output file not set</source>
        <translation>Keine Ausgabedatei festgelegt</translation>
    </message>
    <message>
        <source>Optimization failed.
%1: %2</source>
        <translation>Optimierung fehlgeschlagen.
%1: %2</translation>
    </message>
    <message>
        <source>Optimization succesful. Optimize another file?</source>
        <translation>Optimierung erfolgreich. Eine weitere Datei optimieren?</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>snipdeck::Form1</name>
    <message>
        <source> … [%1 more characters]</source>
        <translation> … [%1 weitere Zeichen]</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Schnipsel</translation>
    </message>
    <message>
        <source>Must be inside tag:</source>
        <translation>Innerhalb von Tag:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In Zwischenablage</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Find (in items&apos; names):</source>
        <translation>Suchen (in Namen):</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Also in code and comments</source>
        <translation>Auch Code, Kommentare</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>The snippets were not read.
%1</source>
        <translation>Die Schnipsel wurden nicht gelesen.
%1</translation>
    </message>
    <message>
        <source>Snipdeck, %1 snippets loaded.</source>
        <translation>Snipdeck, %1 Schnipsel geladen.</translation>
    </message>
    <message>
        <source>Search string was not found.</source>
        <translation>Der Suchbegriff wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Delete the snippet &quot;%1&quot;?</source>
        <translation>Den Schnipsel „%1“ löschen?</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not deleted.
%2

%3</source>
        <translation>Der Schnipsel „%1“ wurde nicht gelöscht.
%2

%3</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmAdd</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Must be Inside tag:</source>
        <translation>Innerhalb von Tag:</translation>
    </message>
    <message>
        <source>Comment:
Note that comment must not contain line breaks.</source>
        <translation>Kommentar:
Der Kommentar darf keine Zeilenumbrüche enthalten.</translation>
    </message>
    <message>
        <source>Snippet code:</source>
        <translation>Schnipsel-Code:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Edit a snippet...</source>
        <translation>Schnipsel bearbeiten...</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Schnipsel hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>You must enter a name for the snippet</source>
        <translation>Sie müssen einen Namen für den Schnipsel eingeben</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not saved.
%2

%3</source>
        <translation>Der Schnipsel „%1“ wurde nicht gespeichert.
%2

%3</translation>
    </message>
    <message>
        <source>Snippet &quot;%1&quot; added succesfully.</source>
        <translation>Schnipsel „%1“ erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>Error while adding the snippet. Make sure the file &quot;codes.txt&quot; is not read-only.</source>
        <translation>Fehler beim Hinzufügen des Schnipsels. Stellen Sie sicher, dass die Datei „codes.txt“ nicht schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>Error while adding the snippet.</source>
        <translation>Fehler beim Hinzufügen des Schnipsels.</translation>
    </message>
    <message>
        <source>Your snippets are kept in &quot;%1&quot;.</source>
        <translation>Ihre Schnipsel liegen in „%1“.</translation>
    </message>
    <message>
        <source>Your first change makes that file.</source>
        <translation>Ihre erste Änderung legt diese Datei an.</translation>
    </message>
    <message>
        <source>Until that file exists the library is read from &quot;%1&quot;, and the first change makes your file from it.</source>
        <translation>Solange es diese Datei nicht gibt, wird die Sammlung aus „%1“ gelesen; die erste Änderung legt Ihre Datei daraus an.</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmFields</name>
    <message>
        <source>Fill in the fields</source>
        <translation>Felder ausfüllen</translation>
    </message>
    <message>
        <source>Field &amp;%1:</source>
        <translation>Feld &amp;%1:</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>stylarc::Form1</name>
    <message>
        <source>Color. Use Tintwell program.</source>
        <translation>Farbe. Verwenden Sie das Programm Tintwell.</translation>
    </message>
    <message>
        <source>Selector:</source>
        <translation>Selektor:</translation>
    </message>
    <message>
        <source>font-family</source>
        <translation>font-family</translation>
    </message>
    <message>
        <source>Выбор шрифта для текста</source>
        <translation>Выбор шрифта для текста</translation>
    </message>
    <message>
        <source>List of available fonts</source>
        <translation>Liste der verfügbaren Schriften</translation>
    </message>
    <message>
        <source>font-size</source>
        <translation>font-size</translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>font-size unit</source>
        <translation>Einheit von font-size</translation>
    </message>
    <message>
        <source>color</source>
        <translation>color</translation>
    </message>
    <message>
        <source>Цвет элемента</source>
        <translation>Цвет элемента</translation>
    </message>
    <message>
        <source>background-color</source>
        <translation>background-color</translation>
    </message>
    <message>
        <source>text-decoration</source>
        <translation>text-decoration</translation>
    </message>
    <message>
        <source>text-align</source>
        <translation>text-align</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Add style</source>
        <translation>Stil hinzufügen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <source>Pick the text color in the color dialog</source>
        <translation>Textfarbe im Farbdialog wählen</translation>
    </message>
    <message>
        <source>Choose text color...</source>
        <translation>Textfarbe wählen...</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Pick the background color in the color dialog</source>
        <translation>Hintergrundfarbe im Farbdialog wählen</translation>
    </message>
    <message>
        <source>Choose background color...</source>
        <translation>Hintergrundfarbe wählen...</translation>
    </message>
    <message>
        <source>Sample text styled by the rule as the form stands</source>
        <translation>Mustertext mit der Regel, wie sie im Formular steht</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>Franz jagt im Taxi</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>CSS files|*.css|All files|*.*</source>
        <translation>CSS-Dateien|*.css|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The style sheet was not saved.
%1: %2</source>
        <translation>Das Stylesheet wurde nicht gespeichert.
%1: %2</translation>
    </message>
    <message>
        <source>Stylarc: Tip</source>
        <translation>Stylarc: Tipp</translation>
    </message>
    <message>
        <source>To apply CSS to a document, enter beetween &lt;head&gt; and &lt;/head&gt; the following code:
%1

Do you want to copy this code to clipboard now?</source>
        <translation>Um CSS auf ein Dokument anzuwenden, fügen Sie zwischen &lt;head&gt; und &lt;/head&gt; folgenden Code ein:
%1

Möchten Sie diesen Code jetzt in die Zwischenablage kopieren?</translation>
    </message>
    <message>
        <source>Preview in &amp;browser</source>
        <translation>Im &amp;Browser ansehen</translation>
    </message>
    <message>
        <source>Open the rules and this rule on a small sample page in your web browser</source>
        <translation>Die Regeln und diese Regel auf einer kleinen Beispielseite im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Preview in browser</source>
        <translation>Im Browser ansehen</translation>
    </message>
    <message>
        <source>text color “%1”</source>
        <translation>Textfarbe „%1“</translation>
    </message>
    <message>
        <source>background color “%1”</source>
        <translation>Hintergrundfarbe „%1“</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Unknown %1: a browser drops it or shows a color of its own; Preview in browser shows which.</source>
        <translation>Unbekannt: %1. Ein Browser lässt sie weg oder zeigt eine eigene Farbe; „Im Browser ansehen“ zeigt, welche.</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Unbekannt: %1</translation>
    </message>
    <message>
        <source>The preview page was not written.
%1</source>
        <translation>Die Vorschauseite wurde nicht geschrieben.
%1</translation>
    </message>
    <message>
        <source>No web browser opened %1.</source>
        <translation>Kein Webbrowser hat %1 geöffnet.</translation>
    </message>
    <message>
        <source>font-weight</source>
        <translation>font-weight</translation>
    </message>
    <message>
        <source>line-height</source>
        <translation>line-height</translation>
    </message>
    <message>
        <source>line-height unit</source>
        <translation>Einheit von line-height</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>margin unit</source>
        <translation>Einheit von margin</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>padding</translation>
    </message>
    <message>
        <source>padding unit</source>
        <translation>Einheit von padding</translation>
    </message>
    <message>
        <source>border-width</source>
        <translation>border-width</translation>
    </message>
    <message>
        <source>border-width unit</source>
        <translation>Einheit von border-width</translation>
    </message>
    <message>
        <source>border-style</source>
        <translation>border-style</translation>
    </message>
    <message>
        <source>border-color</source>
        <translation>border-color</translation>
    </message>
    <message>
        <source>border-radius</source>
        <translation>border-radius</translation>
    </message>
    <message>
        <source>border-radius unit</source>
        <translation>Einheit von border-radius</translation>
    </message>
    <message>
        <source>box-shadow</source>
        <translation>box-shadow</translation>
    </message>
    <message>
        <source>Offsets, blur and color: 2px 2px 4px #888888</source>
        <translation>Versatz, Unschärfe und Farbe: 2px 2px 4px #888888</translation>
    </message>
    <message>
        <source>&amp;Open rule</source>
        <translation>Regel ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Load the rule around the caret in the rules text into the form</source>
        <translation>Die Regel an der Schreibmarke im Regeltext ins Formular laden</translation>
    </message>
    <message>
        <source>The rules text holds no rule to open.</source>
        <translation>Der Regeltext enthält keine Regel zum Öffnen.</translation>
    </message>
</context>
<context>
    <name>tintwell::Form1</name>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>The replacement settings were not saved.</source>
        <translation>Die Ersetzungseinstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Here&apos;s your color code.</source>
        <translation>Hier ist Ihr Farbcode.</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Farbcode</translation>
    </message>
    <message>
        <source>Here&apos;s your color.</source>
        <translation>Hier ist Ihre Farbe.</translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation>Palette...</translation>
    </message>
    <message>
        <source>Choose a color from palette.</source>
        <translation>Eine Farbe aus der Palette wählen.</translation>
    </message>
    <message>
        <source>Wizard...</source>
        <translation>Assistent...</translation>
    </message>
    <message>
        <source>Choose background color, text and links color and save the result to a file or copy to clipboard.</source>
        <translation>Hintergrund-, Text- und Linkfarben wählen und das Ergebnis in eine Datei speichern oder in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Get color from file or clipboard...</source>
        <translation>Farbe aus Datei oder Zwischenablage...</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Farbe kopieren</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard.</source>
        <translation>Die gewählte Farbe in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Exit</source>
        <translation>Kopieren &amp;&amp; Beenden</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard and exit the program.</source>
        <translation>Die gewählte Farbe in die Zwischenablage kopieren und das Programm beenden.</translation>
    </message>
    <message>
        <source>Replace colors with symbolic analogues</source>
        <translation>Farben durch Farbnamen ersetzen</translation>
    </message>
    <message>
        <source>Simple replacement (#FF0000 = red)</source>
        <translation>Einfache Ersetzung (#FF0000 = red)</translation>
    </message>
    <message>
        <source>Advanced replacement (#E6E6FA = lavender)</source>
        <translation>Erweiterte Ersetzung (#E6E6FA = lavender)</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>Vom &amp;Bildschirm</translation>
    </message>
    <message>
        <source>Take a color from anywhere on the screen: click a pixel, or press Escape to cancel.</source>
        <translation>Eine Farbe von einer beliebigen Stelle des Bildschirms nehmen: auf ein Pixel klicken oder mit Esc abbrechen.</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The color names were not read.
%1</source>
        <translation>Die Farbnamen wurden nicht gelesen.
%1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Der Bildschirm konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This desktop session does not allow picking a color from the screen.</source>
        <translation>Diese Desktop-Sitzung erlaubt es nicht, eine Farbe vom Bildschirm zu nehmen.</translation>
    </message>
    <message>
        <source>The form in which Copy Color gives a color code; a color name is copied as it stands, and with “Replace colors with symbolic analogues” ticked, a color that has a name is copied as its name in every form.</source>
        <translation>Die Schreibweise, in der „Farbe kopieren“ einen Farbcode liefert; ein Farbname wird unverändert kopiert, und ist „Farben durch Farbnamen ersetzen“ angekreuzt, wird eine Farbe mit Namen in jeder Schreibweise als ihr Name kopiert.</translation>
    </message>
    <message>
        <source>Now: “%1”.</source>
        <translation>Jetzt: „%1“.</translation>
    </message>
    <message>
        <source>&amp;History:</source>
        <translation>&amp;Verlauf:</translation>
    </message>
    <message>
        <source>Co&amp;ntrast...</source>
        <translation>Ko&amp;ntrast...</translation>
    </message>
    <message>
        <source>Check the contrast of this color with another, with the nearest colors that pass.</source>
        <translation>Den Kontrast dieser Farbe zu einer anderen prüfen, mit den nächsten Farben, die bestehen.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Forget the colors of the history.</source>
        <translation>Die Farben des Verlaufs vergessen.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>Save the history as a GIMP palette or as CSS custom properties.</source>
        <translation>Den Verlauf als GIMP-Palette oder als CSS Custom Properties speichern.</translation>
    </message>
    <message>
        <source>The colors copied or picked last, newest first: a click or Enter makes one the color.</source>
        <translation>Die zuletzt kopierten oder gewählten Farben, neueste zuerst: ein Klick oder die Eingabetaste macht eine zur aktuellen Farbe.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>The history was not saved.
%1: %2</source>
        <translation>Der Verlauf wurde nicht gespeichert.
%1: %2</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Farbfeld</translation>
    </message>
</context>
<context>
    <name>tintwell::Form2</name>
    <message>
        <source>AA large text only</source>
        <translation>AA nur große Schrift</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>ungenügend</translation>
    </message>
    <message>
        <source>The page sets no active-link color, so browsers show their own, #FF0000.</source>
        <translation>Die Seite legt keine Farbe für aktive Links fest, Browser zeigen daher ihre eigene, #FF0000.</translation>
    </message>
    <message>
        <source>Simple Text</source>
        <translation>Fließtext</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besucht</translation>
    </message>
    <message>
        <source>Page title:</source>
        <translation>Seitentitel:</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Seitentitel</translation>
    </message>
    <message>
        <source>Contrast with the background</source>
        <translation>Kontrast zum Hintergrund</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Visited link:</source>
        <translation>Besucht:</translation>
    </message>
    <message>
        <source>Active link:</source>
        <translation>Aktiv:</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Color Wizard</source>
        <translation>Farbassistent</translation>
    </message>
    <message>
        <source>Contrast ratio of the text color with the background</source>
        <translation>Kontrastverhältnis der Textfarbe zum Hintergrund</translation>
    </message>
    <message>
        <source>Contrast ratio of the link color with the background</source>
        <translation>Kontrastverhältnis der Linkfarbe zum Hintergrund</translation>
    </message>
    <message>
        <source>Contrast ratio of the visited link color with the background</source>
        <translation>Kontrastverhältnis der Farbe besuchter Links zum Hintergrund</translation>
    </message>
    <message>
        <source>Contrast ratio of the active link color with the background</source>
        <translation>Kontrastverhältnis der Farbe aktiver Links zum Hintergrund</translation>
    </message>
    <message>
        <source>WCAG grade of the text color</source>
        <translation>WCAG-Stufe der Textfarbe</translation>
    </message>
    <message>
        <source>WCAG grade of the link color</source>
        <translation>WCAG-Stufe der Linkfarbe</translation>
    </message>
    <message>
        <source>WCAG grade of the visited link color</source>
        <translation>WCAG-Stufe der Farbe besuchter Links</translation>
    </message>
    <message>
        <source>WCAG grade of the active link color</source>
        <translation>WCAG-Stufe der Farbe aktiver Links</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Link</translation>
    </message>
    <message>
        <source>&amp;Visited link</source>
        <translation>&amp;Besuchter Link</translation>
    </message>
    <message>
        <source>The page was not saved.
%1: %2</source>
        <translation>Die Seite wurde nicht gespeichert.
%1: %2</translation>
    </message>
    <message>
        <source>Nearest colors that pass</source>
        <translation>Nächste Farben, die bestehen</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 erreicht</translation>
    </message>
    <message>
        <source>No %1 color</source>
        <translation>Keine %1-Farbe</translation>
    </message>
    <message>
        <source>The nearest color of the same hue (lightness moved in OKLCH) that reaches the grade; Alt and its number use it.</source>
        <translation>Die nächste Farbe desselben Farbtons (Helligkeit in OKLCH verschoben), die die Stufe erreicht; Alt und ihre Nummer übernehmen sie.</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Text contrast</source>
        <translation>Kontrast des Textes</translation>
    </message>
    <message>
        <source>Link contrast</source>
        <translation>Kontrast der Links</translation>
    </message>
    <message>
        <source>Visited link contrast</source>
        <translation>Kontrast der besuchten Links</translation>
    </message>
    <message>
        <source>Active link contrast</source>
        <translation>Kontrast der aktiven Links</translation>
    </message>
</context>
<context>
    <name>tintwell::PickOverlay</name>
    <message>
        <source>Pick from screen</source>
        <translation>Vom Bildschirm wählen</translation>
    </message>
    <message>
        <source>Click a pixel, or move with the arrow keys and press Enter, to take its color; Escape cancels.</source>
        <translation>Klicken Sie auf ein Pixel oder wählen Sie es mit den Pfeiltasten und drücken Sie die Eingabetaste, um seine Farbe zu nehmen; Esc bricht ab.</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <translation>Vom Bildschirm wählen: %1</translation>
    </message>
    <message>
        <source>Color under the cross-hair</source>
        <translation>Farbe unter dem Fadenkreuz</translation>
    </message>
</context>
<context>
    <name>tintwell::PictureBox</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Move the pick point with the arrow keys (Shift: ten pixels) and press Enter to take its color.</source>
        <translation>Bewegen Sie den Messpunkt mit den Pfeiltasten (Umschalt: zehn Pixel) und drücken Sie die Eingabetaste, um seine Farbe zu nehmen.</translation>
    </message>
</context>
<context>
    <name>tintwell::frmContrast</name>
    <message>
        <source>&amp;Text color:</source>
        <translation>&amp;Textfarbe:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the text color in the color dialog</source>
        <translation>Die Textfarbe im Farbdialog wählen</translation>
    </message>
    <message>
        <source>Choose the text color</source>
        <translation>Textfarbe wählen</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Hintergrund:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Choose the background color in the color dialog</source>
        <translation>Die Hintergrundfarbe im Farbdialog wählen</translation>
    </message>
    <message>
        <source>Choose the background color</source>
        <translation>Hintergrundfarbe wählen</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>Franz jagt im Taxi</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AA (4.5:1)</source>
        <translation>Die nächste Textfarbe desselben Farbtons nehmen, die AA (4.5:1) erreicht</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AAA (7:1)</source>
        <translation>Die nächste Textfarbe desselben Farbtons nehmen, die AAA (7:1) erreicht</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Type two codes such as #3366CC.</source>
        <translation>Geben Sie zwei Codes wie #3366CC ein.</translation>
    </message>
    <message>
        <source>&amp;Use for AA</source>
        <translation>Für AA &amp;nehmen</translation>
    </message>
    <message>
        <source>U&amp;se for AAA</source>
        <translation>Für AAA neh&amp;men</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 erreicht</translation>
    </message>
    <message>
        <source>No color reaches %1</source>
        <translation>Keine Farbe erreicht %1</translation>
    </message>
    <message>
        <source>&amp;Use %1 for AA</source>
        <translation>%1 für AA &amp;nehmen</translation>
    </message>
    <message>
        <source>U&amp;se %1 for AAA</source>
        <translation>%1 für AAA neh&amp;men</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Kontrastverhältnis</translation>
    </message>
</context>
<context>
    <name>tintwell::frmGetFromFile</name>
    <message>
        <source>Get color from a picture</source>
        <translation>Farbe aus einem Bild</translation>
    </message>
    <message>
        <source> (incomplete picture)</source>
        <translation> (unvollständiges Bild)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, WebP, SVG)</source>
        <translation>es ist kein Bild in einem Format, das dieses Programm liest (BMP, GIF, JPEG, PNG, WebP, SVG)</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels, more than %3 million</source>
        <translation>das Bild ist zu groß: %1 x %2 Pixel, mehr als %3 Millionen</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>das Bild ist abgeschnitten</translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation>das Bild ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Bild nach oben und unten rollen</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Bild nach links und rechts rollen</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>&amp;Open a file...</source>
        <translation>Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>Aus Zwischenablage &amp;einfügen</translation>
    </message>
    <message>
        <source>Press PrintScreen to take a screenshot, then press &quot;Paste from clipboard&quot;.</source>
        <translation>Drücken Sie die Druck-Taste für ein Bildschirmfoto und dann „Aus Zwischenablage einfügen“.</translation>
    </message>
    <message>
        <source>When you move your mouse over the picture, the color under cursor is displayed in the title bar.</source>
        <translation>Wenn Sie die Maus über das Bild bewegen, zeigt die Titelleiste die Farbe unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>Click your mouse to select this color and close this window.</source>
        <translation>Klicken Sie, um diese Farbe zu übernehmen und das Fenster zu schließen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The picture could not be opened.
%1: %2</source>
        <translation>Das Bild konnte nicht geöffnet werden.
%1: %2</translation>
    </message>
    <message>
        <source>Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg|PNG pictures (*.png)|*.png|WebP pictures (*.webp)|*.webp|SVG pictures (*.svg)|*.svg|All files (*.*)|*.*</source>
        <translation>Bitmaps, JPEGs und GIFs |*.bmp;*.gif;*.jpg;*.jpeg|PNG-Bilder (*.png)|*.png|WebP-Bilder (*.webp)|*.webp|SVG-Bilder (*.svg)|*.svg|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
</TS>
