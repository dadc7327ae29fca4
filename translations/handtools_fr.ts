<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>common::CommonDialog</name>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Fichier introuvable.
Vérifiez le nom du fichier et réessayez.</translation>
    </message>
</context>
<context>
    <name>common::SettingsStore</name>
    <message>
        <source>%1
%2: the file could not be written (%3).</source>
        <translation>%1
%2&#xa0;: impossible d&apos;écrire le fichier (%3).</translation>
    </message>
</context>
<context>
    <name>common::open_application</name>
    <message>
        <source>cannot open a display (set DISPLAY, or %1)</source>
        <translation>impossible d&apos;ouvrir un affichage (définissez DISPLAY ou %1)</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is a window program</source>
        <translation>lancez-le depuis une session de bureau : c&apos;est un programme à fenêtres</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is an icon bar</source>
        <translation>lancez-le depuis une session de bureau : c&apos;est une barre d&apos;icônes</translation>
    </message>
    <message>
        <source>use the batch command line: slimtag --help</source>
        <translation>utilisez la ligne de commande : slimtag --help</translation>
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
        <translation>La forme de code choisie n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The entity list was not read.
%1</source>
        <translation>La liste des entités n&apos;a pas été lue.
%1</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entités</translation>
    </message>
    <message>
        <source>Entity code</source>
        <translation>Code de l&apos;entité</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Note: some symbols may be displayed here and in M$IE as squares (e.g. &amp;isin;, &amp;notin;).</source>
        <translation>Remarque&#xa0;: certains symboles peuvent s&apos;afficher ici et dans M$IE sous forme de carrés (p. ex. &amp;isin;, &amp;notin;).</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>A name (ntilde), the character (ñ) or its code point (U+00F1, &amp;#241;, &amp;#xF1;, 241); Enter: the next match</source>
        <translation>Un nom (ntilde), le caractère (ñ) ou son point de code (U+00F1, &amp;#241;, &amp;#xF1;, 241)&#xa0;; Entrée&#xa0;: résultat suivant</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Code form</source>
        <translation>Forme du code</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>He&amp;x</source>
        <translation>He&amp;xa</translation>
    </message>
    <message>
        <source>&amp;All HTML names</source>
        <translation>Tous les no&amp;ms HTML</translation>
    </message>
    <message>
        <source>Copy c&amp;haracter</source>
        <translation>Copier le c&amp;aractère</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>Code point</source>
        <translation>Point de code</translation>
    </message>
    <message>
        <source>Unicode name</source>
        <translation>Nom Unicode</translation>
    </message>
    <message>
        <source>No character: not a reference HTML knows</source>
        <translation>Aucun caractère&#xa0;: HTML ne connaît pas cette référence</translation>
    </message>
    <message>
        <source>%1, invisible</source>
        <translation>%1, invisible</translation>
    </message>
    <message>
        <source>No name; its numbers</source>
        <translation>Pas de nom&#xa0;; ses numéros</translation>
    </message>
    <message>
        <source>No reference gives %1</source>
        <translation>Aucune référence ne donne %1</translation>
    </message>
    <message>
        <source>No match: not a character</source>
        <translation>Aucun résultat&#xa0;: pas un caractère</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>(old form, no ;)</source>
        <translation>(ancienne forme, sans&#xa0;;)</translation>
    </message>
    <message>
        <source>Old form without “;”: %1 is safer</source>
        <translation>Ancienne forme sans «&#xa0;;&#xa0;»&#xa0;: %1 est plus sûr</translation>
    </message>
    <message>
        <source>HTML reads %1 without its “;” only for old pages, and calls it a parse error. Inside an attribute value, %1 followed by “=”, a letter or a digit (%1=, %1x) is not read as a character at all. %2 is read the same everywhere.</source>
        <translation>HTML ne lit %1 sans «&#xa0;;&#xa0;» que pour les anciennes pages, et le signale comme erreur d&apos;analyse. Dans une valeur d&apos;attribut, %1 suivi de «&#xa0;=&#xa0;», d&apos;une lettre ou d&apos;un chiffre (%1=, %1x) n&apos;est pas lu comme un caractère. %2 se lit partout de la même façon.</translation>
    </message>
    <message>
        <source>Unicode name. %1</source>
        <translation>Nom Unicode. %1</translation>
    </message>
    <message>
        <source>%1 of %2, no name; its numbers</source>
        <translation>%1 sur %2, pas de nom&#xa0;; ses numéros</translation>
    </message>
    <message>
        <source>Favour&amp;ites:</source>
        <translation>Favor&amp;is&#xa0;:</translation>
    </message>
    <message>
        <source>S&amp;tar</source>
        <translation>É&amp;toile</translation>
    </message>
    <message>
        <source>Star the entry shown, or unstar it (Ctrl+D)</source>
        <translation>Ajouter l&apos;entrée affichée aux favoris, ou l&apos;en retirer (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>&amp;Recent:</source>
        <translation>Ré&amp;cents&#xa0;:</translation>
    </message>
    <message>
        <source>The last 20 entries copied, newest first</source>
        <translation>Les 20 dernières entrées copiées, la plus récente en premier</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Uns&amp;tar</source>
        <translation>Re&amp;tirer</translation>
    </message>
</context>
<context>
    <name>launcher::Form1</name>
    <message>
        <source>Launcher</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>The place of the bar was not saved.</source>
        <translation>La position de la barre n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Not installed beside the launcher.</source>
        <translation>Non installé à côté du lanceur.</translation>
    </message>
    <message>
        <source>Pagequill</source>
        <translation>Pagequill</translation>
    </message>
    <message>
        <source>Creates and edits your text and HTML files, converts them to another charset, and so on.</source>
        <translation>Crée et modifie vos fichiers texte et HTML, les convertit dans un autre jeu de caractères, etc.</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Converts a color selected by you into the format needed for webpages.</source>
        <translation>Convertit la couleur que vous choisissez dans le format utilisé par les pages web.</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>Creates cascaded style sheets.</source>
        <translation>Crée des feuilles de style en cascade.</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Contains a lot of various snippets to use on your webpage.</source>
        <translation>Contient de nombreux extraits de code à utiliser dans vos pages web.</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>Decreases the size of your .html and .css files.</source>
        <translation>Réduit la taille de vos fichiers .html et .css.</translation>
    </message>
    <message>
        <source>Glyphory</source>
        <translation>Glyphory</translation>
    </message>
    <message>
        <source>Contains the escape sequences used for displaying various special symbols on your webpage.</source>
        <translation>Contient les références de caractères qui affichent les symboles spéciaux dans vos pages web.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit the Launcher.</source>
        <translation>Quitter le lanceur.</translation>
    </message>
</context>
<context>
    <name>slimtag::frmMain</name>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimiser</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Instead of line breaks:</source>
        <translation>Au lieu des sauts de ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Insert space</source>
        <translation>Insérer une espace</translation>
    </message>
    <message>
        <source>Insert none</source>
        <translation>Ne rien insérer</translation>
    </message>
    <message>
        <source>Write optimized code:</source>
        <translation>Écrire le code optimisé&#xa0;:</translation>
    </message>
    <message>
        <source>To the same file</source>
        <translation>Le même fichier</translation>
    </message>
    <message>
        <source>To another file</source>
        <translation>Un autre fichier</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output file...</source>
        <translation>Choisir le fichier de sortie...</translation>
    </message>
    <message>
        <source>Remove:</source>
        <translation>Supprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Pair spaces</source>
        <translation>Espaces doubles</translation>
    </message>
    <message>
        <source>Spaces beetween tags</source>
        <translation>Espaces entre les balises</translation>
    </message>
    <message>
        <source>Line Breaks</source>
        <translation>Sauts de ligne</translation>
    </message>
    <message>
        <source>HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*</source>
        <translation>Fichiers HTML (*.htm, *.html)|*.htm;*.html|Fichiers CSS (*.css)|*.css|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>You didn&apos;t define output file. Do you want to do it it now?</source>
        <translation>Vous n&apos;avez pas défini de fichier de sortie. Voulez-vous le faire maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Output file not set</source>
        <translation>Fichier de sortie non défini</translation>
    </message>
    <message>
        <source>Optimization failed.
%1: %2</source>
        <translation>Échec de l&apos;optimisation.
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Optimization succesful. Optimize another file?</source>
        <translation>Optimisation réussie. Optimiser un autre fichier&#xa0;?</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Les réglages n&apos;ont pas été enregistrés.</translation>
    </message>
</context>
<context>
    <name>snipdeck::Form1</name>
    <message>
        <source> … [%1 more characters]</source>
        <translation> … [%1 caractères de plus]</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Extraits</translation>
    </message>
    <message>
        <source>Must be inside tag:</source>
        <translation>Dans la balise&#xa0;:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code&#xa0;:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Find (in items&apos; names):</source>
        <translation>Chercher (noms)&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Also in code and comments</source>
        <translation>Aussi code et commentaires</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Éditer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>The snippets were not read.
%1</source>
        <translation>Les extraits n&apos;ont pas été lus.
%1</translation>
    </message>
    <message>
        <source>Snipdeck, %1 snippets loaded.</source>
        <translation>Snipdeck, %1 extraits chargés.</translation>
    </message>
    <message>
        <source>Search string was not found.</source>
        <translation>Le texte recherché est introuvable.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Delete the snippet &quot;%1&quot;?</source>
        <translation>Supprimer l&apos;extrait «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not deleted.
%2

%3</source>
        <translation>L&apos;extrait «&#xa0;%1&#xa0;» n&apos;a pas été supprimé.
%2

%3</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmAdd</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Must be Inside tag:</source>
        <translation>Dans la balise&#xa0;:</translation>
    </message>
    <message>
        <source>Comment:
Note that comment must not contain line breaks.</source>
        <translation>Commentaire&#xa0;:
Le commentaire ne doit pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>Snippet code:</source>
        <translation>Code de l&apos;extrait&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Edit a snippet...</source>
        <translation>Modifier un extrait...</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Ajouter un extrait...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>You must enter a name for the snippet</source>
        <translation>Vous devez saisir un nom pour l&apos;extrait</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not saved.
%2

%3</source>
        <translation>L&apos;extrait «&#xa0;%1&#xa0;» n&apos;a pas été enregistré.
%2

%3</translation>
    </message>
    <message>
        <source>Snippet &quot;%1&quot; added succesfully.</source>
        <translation>Extrait «&#xa0;%1&#xa0;» ajouté avec succès.</translation>
    </message>
    <message>
        <source>Error while adding the snippet. Make sure the file &quot;codes.txt&quot; is not read-only.</source>
        <translation>Erreur lors de l&apos;ajout de l&apos;extrait. Vérifiez que le fichier «&#xa0;codes.txt&#xa0;» n&apos;est pas en lecture seule.</translation>
    </message>
    <message>
        <source>Error while adding the snippet.</source>
        <translation>Erreur lors de l&apos;ajout de l&apos;extrait.</translation>
    </message>
    <message>
        <source>Your snippets are kept in &quot;%1&quot;.</source>
        <translation>Vos extraits sont conservés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Your first change makes that file.</source>
        <translation>Votre première modification crée ce fichier.</translation>
    </message>
    <message>
        <source>Until that file exists the library is read from &quot;%1&quot;, and the first change makes your file from it.</source>
        <translation>Tant que ce fichier n&apos;existe pas, la bibliothèque est lue depuis «&#xa0;%1&#xa0;», et la première modification crée votre fichier à partir de celle-ci.</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmFields</name>
    <message>
        <source>Fill in the fields</source>
        <translation>Remplir les champs</translation>
    </message>
    <message>
        <source>Field &amp;%1:</source>
        <translation>Champ &amp;%1&#xa0;:</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Champ %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>stylarc::Form1</name>
    <message>
        <source>Color. Use Tintwell program.</source>
        <translation>Couleur. Utilisez le programme Tintwell.</translation>
    </message>
    <message>
        <source>Selector:</source>
        <translation>Sélecteur&#xa0;:</translation>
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
        <translation>Liste des polices disponibles</translation>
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
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>font-size unit</source>
        <translation>Unité de font-size</translation>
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
        <translation>Règles</translation>
    </message>
    <message>
        <source>Add style</source>
        <translation>Ajouter le style</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Couleur du texte&#xa0;:</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Pick the text color in the color dialog</source>
        <translation>Choisir la couleur du texte dans le sélecteur de couleurs</translation>
    </message>
    <message>
        <source>Choose text color...</source>
        <translation>Choisir la couleur du texte...</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur de fond&#xa0;:</translation>
    </message>
    <message>
        <source>Pick the background color in the color dialog</source>
        <translation>Choisir la couleur de fond dans le sélecteur de couleurs</translation>
    </message>
    <message>
        <source>Choose background color...</source>
        <translation>Choisir la couleur de fond...</translation>
    </message>
    <message>
        <source>Sample text styled by the rule as the form stands</source>
        <translation>Texte d&apos;exemple mis en forme par la règle telle que le formulaire la définit</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>Portez ce vieux whisky</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>CSS files|*.css|All files|*.*</source>
        <translation>Fichiers CSS|*.css|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>The style sheet was not saved.
%1: %2</source>
        <translation>La feuille de style n&apos;a pas été enregistrée.
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Stylarc: Tip</source>
        <translation>Stylarc&#xa0;: astuce</translation>
    </message>
    <message>
        <source>To apply CSS to a document, enter beetween &lt;head&gt; and &lt;/head&gt; the following code:
%1

Do you want to copy this code to clipboard now?</source>
        <translation>Pour appliquer une feuille CSS à un document, insérez entre &lt;head&gt; et &lt;/head&gt; le code suivant&#xa0;:
%1

Voulez-vous copier ce code dans le presse-papiers maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Preview in &amp;browser</source>
        <translation>Aperçu &amp;web</translation>
    </message>
    <message>
        <source>Open the rules and this rule on a small sample page in your web browser</source>
        <translation>Ouvrir les règles et cette règle sur une petite page d&apos;exemple dans votre navigateur web</translation>
    </message>
    <message>
        <source>Preview in browser</source>
        <translation>Aperçu web</translation>
    </message>
    <message>
        <source>text color “%1”</source>
        <translation>couleur du texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>background color “%1”</source>
        <translation>couleur de fond «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Unknown %1: a browser drops it or shows a color of its own; Preview in browser shows which.</source>
        <translation>Inconnu&#xa0;: %1. Un navigateur l&apos;ignore ou affiche une couleur à lui&#xa0;; «&#xa0;Aperçu web&#xa0;» montre laquelle.</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The preview page was not written.
%1</source>
        <translation>La page d&apos;aperçu n&apos;a pas été écrite.
%1</translation>
    </message>
    <message>
        <source>No web browser opened %1.</source>
        <translation>Aucun navigateur web n&apos;a ouvert %1.</translation>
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
        <translation>Unité de line-height</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>margin unit</source>
        <translation>Unité de margin</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>padding</translation>
    </message>
    <message>
        <source>padding unit</source>
        <translation>Unité de padding</translation>
    </message>
    <message>
        <source>border-width</source>
        <translation>border-width</translation>
    </message>
    <message>
        <source>border-width unit</source>
        <translation>Unité de border-width</translation>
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
        <translation>Unité de border-radius</translation>
    </message>
    <message>
        <source>box-shadow</source>
        <translation>box-shadow</translation>
    </message>
    <message>
        <source>Offsets, blur and color: 2px 2px 4px #888888</source>
        <translation>Décalages, flou et couleur&#xa0;: 2px 2px 4px #888888</translation>
    </message>
    <message>
        <source>&amp;Open rule</source>
        <translation>&amp;Ouvrir la règle</translation>
    </message>
    <message>
        <source>Load the rule around the caret in the rules text into the form</source>
        <translation>Charger dans le formulaire la règle autour du curseur dans le texte des règles</translation>
    </message>
    <message>
        <source>The rules text holds no rule to open.</source>
        <translation>Le texte des règles ne contient aucune règle à ouvrir.</translation>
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
        <translation>Les réglages de remplacement n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Here&apos;s your color code.</source>
        <translation>Voici votre code couleur.</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Code couleur</translation>
    </message>
    <message>
        <source>Here&apos;s your color.</source>
        <translation>Voici votre couleur.</translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation>Palette...</translation>
    </message>
    <message>
        <source>Choose a color from palette.</source>
        <translation>Choisir une couleur dans la palette.</translation>
    </message>
    <message>
        <source>Wizard...</source>
        <translation>Assistant...</translation>
    </message>
    <message>
        <source>Choose background color, text and links color and save the result to a file or copy to clipboard.</source>
        <translation>Choisir les couleurs du fond, du texte et des liens, puis enregistrer le résultat dans un fichier ou le copier dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Get color from file or clipboard...</source>
        <translation>Couleur d&apos;un fichier ou du presse-papiers...</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Copier la couleur</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard.</source>
        <translation>Copier la couleur choisie dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Exit</source>
        <translation>Copier &amp;&amp; quitter</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard and exit the program.</source>
        <translation>Copier la couleur choisie dans le presse-papiers et quitter le programme.</translation>
    </message>
    <message>
        <source>Replace colors with symbolic analogues</source>
        <translation>Remplacer les couleurs par leur nom</translation>
    </message>
    <message>
        <source>Simple replacement (#FF0000 = red)</source>
        <translation>Remplacement simple (#FF0000 = red)</translation>
    </message>
    <message>
        <source>Advanced replacement (#E6E6FA = lavender)</source>
        <translation>Remplacement étendu (#E6E6FA = lavender)</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>Prendre à l&apos;é&amp;cran</translation>
    </message>
    <message>
        <source>Take a color from anywhere on the screen: click a pixel, or press Escape to cancel.</source>
        <translation>Prendre une couleur n&apos;importe où à l&apos;écran&#xa0;: cliquez sur un pixel, ou appuyez sur Échap pour annuler.</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>The color names were not read.
%1</source>
        <translation>Les noms de couleurs n&apos;ont pas été lus.
%1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Impossible de lire l&apos;écran.</translation>
    </message>
    <message>
        <source>This desktop session does not allow picking a color from the screen.</source>
        <translation>Cette session de bureau ne permet pas de prendre une couleur à l&apos;écran.</translation>
    </message>
    <message>
        <source>The form in which Copy Color gives a color code; a color name is copied as it stands, and with “Replace colors with symbolic analogues” ticked, a color that has a name is copied as its name in every form.</source>
        <translation>La forme sous laquelle «&#xa0;Copier la couleur&#xa0;» donne un code couleur&#xa0;; un nom de couleur est copié tel quel, et si «&#xa0;Remplacer les couleurs par leur nom&#xa0;» est coché, une couleur qui a un nom est copiée sous son nom dans toutes les formes.</translation>
    </message>
    <message>
        <source>Now: “%1”.</source>
        <translation>Maintenant&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&amp;History:</source>
        <translation>&amp;Historique&#xa0;:</translation>
    </message>
    <message>
        <source>Co&amp;ntrast...</source>
        <translation>Co&amp;ntraste...</translation>
    </message>
    <message>
        <source>Check the contrast of this color with another, with the nearest colors that pass.</source>
        <translation>Vérifier le contraste de cette couleur avec une autre, avec les couleurs conformes les plus proches.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Forget the colors of the history.</source>
        <translation>Oublier les couleurs de l&apos;historique.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Save the history as a GIMP palette or as CSS custom properties.</source>
        <translation>Enregistrer l&apos;historique comme palette GIMP ou comme propriétés personnalisées CSS.</translation>
    </message>
    <message>
        <source>The colors copied or picked last, newest first: a click or Enter makes one the color.</source>
        <translation>Les dernières couleurs copiées ou choisies, la plus récente en premier&#xa0;: un clic ou Entrée en fait la couleur courante.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>The history was not saved.
%1: %2</source>
        <translation>L&apos;historique n&apos;a pas été enregistré.
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Échantillon de couleur</translation>
    </message>
</context>
<context>
    <name>tintwell::Form2</name>
    <message>
        <source>AA large text only</source>
        <translation>AA grand texte</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>insuffisant</translation>
    </message>
    <message>
        <source>The page sets no active-link color, so browsers show their own, #FF0000.</source>
        <translation>La page ne définit pas de couleur de lien actif&#xa0;; les navigateurs affichent donc la leur, #FF0000.</translation>
    </message>
    <message>
        <source>Simple Text</source>
        <translation>Texte simple</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Page title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Titre de la page</translation>
    </message>
    <message>
        <source>Contrast with the background</source>
        <translation>Contraste avec le fond</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Lien&#xa0;:</translation>
    </message>
    <message>
        <source>Visited link:</source>
        <translation>Lien visité&#xa0;:</translation>
    </message>
    <message>
        <source>Active link:</source>
        <translation>Lien actif&#xa0;:</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Color Wizard</source>
        <translation>Assistant couleurs</translation>
    </message>
    <message>
        <source>Contrast ratio of the text color with the background</source>
        <translation>Rapport de contraste entre la couleur du texte et le fond</translation>
    </message>
    <message>
        <source>Contrast ratio of the link color with the background</source>
        <translation>Rapport de contraste entre la couleur des liens et le fond</translation>
    </message>
    <message>
        <source>Contrast ratio of the visited link color with the background</source>
        <translation>Rapport de contraste entre la couleur des liens visités et le fond</translation>
    </message>
    <message>
        <source>Contrast ratio of the active link color with the background</source>
        <translation>Rapport de contraste entre la couleur des liens actifs et le fond</translation>
    </message>
    <message>
        <source>WCAG grade of the text color</source>
        <translation>Niveau WCAG de la couleur du texte</translation>
    </message>
    <message>
        <source>WCAG grade of the link color</source>
        <translation>Niveau WCAG de la couleur des liens</translation>
    </message>
    <message>
        <source>WCAG grade of the visited link color</source>
        <translation>Niveau WCAG de la couleur des liens visités</translation>
    </message>
    <message>
        <source>WCAG grade of the active link color</source>
        <translation>Niveau WCAG de la couleur des liens actifs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Lien</translation>
    </message>
    <message>
        <source>&amp;Visited link</source>
        <translation>Lien &amp;visité</translation>
    </message>
    <message>
        <source>The page was not saved.
%1: %2</source>
        <translation>La page n&apos;a pas été enregistrée.
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nearest colors that pass</source>
        <translation>Couleurs conformes proches</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 atteint</translation>
    </message>
    <message>
        <source>No %1 color</source>
        <translation>Pas de couleur %1</translation>
    </message>
    <message>
        <source>The nearest color of the same hue (lightness moved in OKLCH) that reaches the grade; Alt and its number use it.</source>
        <translation>La couleur la plus proche de même teinte (luminosité déplacée en OKLCH) qui atteint le niveau&#xa0;; Alt et son numéro l&apos;utilisent.</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Text contrast</source>
        <translation>Contraste du texte</translation>
    </message>
    <message>
        <source>Link contrast</source>
        <translation>Contraste des liens</translation>
    </message>
    <message>
        <source>Visited link contrast</source>
        <translation>Contraste des liens visités</translation>
    </message>
    <message>
        <source>Active link contrast</source>
        <translation>Contraste des liens actifs</translation>
    </message>
</context>
<context>
    <name>tintwell::PickOverlay</name>
    <message>
        <source>Pick from screen</source>
        <translation>Prendre à l&apos;écran</translation>
    </message>
    <message>
        <source>Click a pixel, or move with the arrow keys and press Enter, to take its color; Escape cancels.</source>
        <translation>Cliquez sur un pixel, ou déplacez-vous avec les flèches et appuyez sur Entrée, pour prendre sa couleur&#xa0;; Échap annule.</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <translation>Prendre à l&apos;écran&#xa0;: %1</translation>
    </message>
    <message>
        <source>Color under the cross-hair</source>
        <translation>Couleur sous le réticule</translation>
    </message>
</context>
<context>
    <name>tintwell::PictureBox</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Move the pick point with the arrow keys (Shift: ten pixels) and press Enter to take its color.</source>
        <translation>Déplacez le point de prélèvement avec les flèches (Maj&#xa0;: dix pixels) et appuyez sur Entrée pour prendre sa couleur.</translation>
    </message>
</context>
<context>
    <name>tintwell::frmContrast</name>
    <message>
        <source>&amp;Text color:</source>
        <translation>&amp;Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the text color in the color dialog</source>
        <translation>Choisir la couleur du texte dans le sélecteur de couleurs</translation>
    </message>
    <message>
        <source>Choose the text color</source>
        <translation>Choisir la couleur du texte</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fond&#xa0;:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Choose the background color in the color dialog</source>
        <translation>Choisir la couleur de fond dans le sélecteur de couleurs</translation>
    </message>
    <message>
        <source>Choose the background color</source>
        <translation>Choisir la couleur de fond</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>Portez ce vieux whisky</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AA (4.5:1)</source>
        <translation>Prendre la couleur de texte la plus proche, de même teinte, qui atteint AA (4.5:1)</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AAA (7:1)</source>
        <translation>Prendre la couleur de texte la plus proche, de même teinte, qui atteint AAA (7:1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Type two codes such as #3366CC.</source>
        <translation>Saisissez deux codes comme #3366CC.</translation>
    </message>
    <message>
        <source>&amp;Use for AA</source>
        <translation>&amp;Utiliser pour AA</translation>
    </message>
    <message>
        <source>U&amp;se for AAA</source>
        <translation>Ut&amp;iliser pour AAA</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>%1 atteint</translation>
    </message>
    <message>
        <source>No color reaches %1</source>
        <translation>%1 impossible</translation>
    </message>
    <message>
        <source>&amp;Use %1 for AA</source>
        <translation>&amp;Utiliser %1 pour AA</translation>
    </message>
    <message>
        <source>U&amp;se %1 for AAA</source>
        <translation>Ut&amp;iliser %1 pour AAA</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Rapport de contraste</translation>
    </message>
</context>
<context>
    <name>tintwell::frmGetFromFile</name>
    <message>
        <source>Get color from a picture</source>
        <translation>Couleur d&apos;une image</translation>
    </message>
    <message>
        <source> (incomplete picture)</source>
        <translation> (image incomplète)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, WebP, SVG)</source>
        <translation>ce n&apos;est pas une image dans un format que ce programme lit (BMP, GIF, JPEG, PNG, WebP, SVG)</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels, more than %3 million</source>
        <translation>l&apos;image est trop grande&#xa0;: %1 x %2 pixels, plus de %3 millions</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>l&apos;image est tronquée</translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation>l&apos;image est endommagée (%1)</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Faire défiler l&apos;image vers le haut et le bas</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Faire défiler l&apos;image vers la gauche et la droite</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>&amp;Open a file...</source>
        <translation>&amp;Ouvrir un fichier...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>Co&amp;ller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Press PrintScreen to take a screenshot, then press &quot;Paste from clipboard&quot;.</source>
        <translation>Appuyez sur Impr. écran pour faire une capture, puis sur «&#xa0;Coller depuis le presse-papiers&#xa0;».</translation>
    </message>
    <message>
        <source>When you move your mouse over the picture, the color under cursor is displayed in the title bar.</source>
        <translation>Quand vous déplacez la souris sur l&apos;image, la couleur sous le pointeur s&apos;affiche dans la barre de titre.</translation>
    </message>
    <message>
        <source>Click your mouse to select this color and close this window.</source>
        <translation>Cliquez pour choisir cette couleur et fermer cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The picture could not be opened.
%1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;image.
%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg|PNG pictures (*.png)|*.png|WebP pictures (*.webp)|*.webp|SVG pictures (*.svg)|*.svg|All files (*.*)|*.*</source>
        <translation>Bitmaps, JPEG et GIF |*.bmp;*.gif;*.jpg;*.jpeg|Images PNG (*.png)|*.png|Images WebP (*.webp)|*.webp|Images SVG (*.svg)|*.svg|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
</TS>
