<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>common::CommonDialog</name>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
No se encontró el archivo.
Compruebe el nombre del archivo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>common::SettingsStore</name>
    <message>
        <source>%1
%2: the file could not be written (%3).</source>
        <translation>%1
%2: no se pudo escribir el archivo (%3).</translation>
    </message>
</context>
<context>
    <name>common::open_application</name>
    <message>
        <source>cannot open a display (set DISPLAY, or %1)</source>
        <translation>no se puede abrir una pantalla (defina DISPLAY o %1)</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is a window program</source>
        <translation>inícielo desde una sesión de escritorio: es un programa de ventana</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is an icon bar</source>
        <translation>inícielo desde una sesión de escritorio: es una barra de iconos</translation>
    </message>
    <message>
        <source>use the batch command line: slimtag --help</source>
        <translation>use la línea de órdenes: slimtag --help</translation>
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
        <translation>No se guardó la forma de código elegida.</translation>
    </message>
    <message>
        <source>The entity list was not read.
%1</source>
        <translation>No se leyó la lista de entidades.
%1</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Entidades</translation>
    </message>
    <message>
        <source>Entity code</source>
        <translation>Código de la entidad</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Note: some symbols may be displayed here and in M$IE as squares (e.g. &amp;isin;, &amp;notin;).</source>
        <translation>Nota: algunos símbolos pueden verse aquí y en M$IE como cuadrados (p. ej., &amp;isin;, &amp;notin;).</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>A name (ntilde), the character (ñ) or its code point (U+00F1, &amp;#241;, &amp;#xF1;, 241); Enter: the next match</source>
        <translation>Un nombre (ntilde), el carácter (ñ) o su punto de código (U+00F1, &amp;#241;, &amp;#xF1;, 241); Intro: la siguiente coincidencia</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Code form</source>
        <translation>Forma del código</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom.</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>He&amp;x</source>
        <translation>He&amp;x</translation>
    </message>
    <message>
        <source>&amp;All HTML names</source>
        <translation>&amp;Todos los nombres HTML</translation>
    </message>
    <message>
        <source>Copy c&amp;haracter</source>
        <translation>Copiar c&amp;arácter</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>Code point</source>
        <translation>Punto de código</translation>
    </message>
    <message>
        <source>Unicode name</source>
        <translation>Nombre Unicode</translation>
    </message>
    <message>
        <source>No character: not a reference HTML knows</source>
        <translation>Ningún carácter: HTML no conoce esta referencia</translation>
    </message>
    <message>
        <source>%1, invisible</source>
        <translation>%1, invisible</translation>
    </message>
    <message>
        <source>No name; its numbers</source>
        <translation>Sin nombre; sus números</translation>
    </message>
    <message>
        <source>No reference gives %1</source>
        <translation>Ninguna referencia da %1</translation>
    </message>
    <message>
        <source>No match: not a character</source>
        <translation>Sin coincidencias: no es un carácter</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>(old form, no ;)</source>
        <translation>(forma antigua, sin ;)</translation>
    </message>
    <message>
        <source>Old form without “;”: %1 is safer</source>
        <translation>Forma antigua sin «;»: %1 es más segura</translation>
    </message>
    <message>
        <source>HTML reads %1 without its “;” only for old pages, and calls it a parse error. Inside an attribute value, %1 followed by “=”, a letter or a digit (%1=, %1x) is not read as a character at all. %2 is read the same everywhere.</source>
        <translation>HTML solo lee %1 sin «;» por las páginas antiguas, y lo considera un error de análisis. Dentro del valor de un atributo, %1 seguido de «=», una letra o un dígito (%1=, %1x) no se lee como carácter. %2 se lee igual en todas partes.</translation>
    </message>
    <message>
        <source>Unicode name. %1</source>
        <translation>Nombre Unicode. %1</translation>
    </message>
    <message>
        <source>%1 of %2, no name; its numbers</source>
        <translation>%1 de %2, sin nombre; sus números</translation>
    </message>
    <message>
        <source>Favour&amp;ites:</source>
        <translation>Favor&amp;itos:</translation>
    </message>
    <message>
        <source>S&amp;tar</source>
        <translation>Mar&amp;car</translation>
    </message>
    <message>
        <source>Star the entry shown, or unstar it (Ctrl+D)</source>
        <translation>Marcar la entrada mostrada como favorita, o desmarcarla (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>&amp;Recent:</source>
        <translation>&amp;Recientes:</translation>
    </message>
    <message>
        <source>The last 20 entries copied, newest first</source>
        <translation>Las últimas 20 entradas copiadas, la más reciente primero</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Uns&amp;tar</source>
        <translation>Desmar&amp;car</translation>
    </message>
</context>
<context>
    <name>launcher::Form1</name>
    <message>
        <source>Launcher</source>
        <translation>Lanzador</translation>
    </message>
    <message>
        <source>The place of the bar was not saved.</source>
        <translation>No se guardó la posición de la barra.</translation>
    </message>
    <message>
        <source>Not installed beside the launcher.</source>
        <translation>No está instalado junto al lanzador.</translation>
    </message>
    <message>
        <source>Pagequill</source>
        <translation>Pagequill</translation>
    </message>
    <message>
        <source>Creates and edits your text and HTML files, converts them to another charset, and so on.</source>
        <translation>Crea y edita sus archivos de texto y HTML, los convierte a otra codificación, etc.</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Converts a color selected by you into the format needed for webpages.</source>
        <translation>Convierte el color que elija al formato que necesitan las páginas web.</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>Creates cascaded style sheets.</source>
        <translation>Crea hojas de estilo en cascada.</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Contains a lot of various snippets to use on your webpage.</source>
        <translation>Contiene muchos fragmentos de código para usar en su página web.</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>Decreases the size of your .html and .css files.</source>
        <translation>Reduce el tamaño de sus archivos .html y .css.</translation>
    </message>
    <message>
        <source>Glyphory</source>
        <translation>Glyphory</translation>
    </message>
    <message>
        <source>Contains the escape sequences used for displaying various special symbols on your webpage.</source>
        <translation>Contiene las referencias de caracteres para mostrar símbolos especiales en su página web.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the Launcher.</source>
        <translation>Salir del lanzador.</translation>
    </message>
</context>
<context>
    <name>slimtag::frmMain</name>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Optimizar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Instead of line breaks:</source>
        <translation>En lugar de saltos de línea:</translation>
    </message>
    <message>
        <source>Insert space</source>
        <translation>Insertar un espacio</translation>
    </message>
    <message>
        <source>Insert none</source>
        <translation>No insertar nada</translation>
    </message>
    <message>
        <source>Write optimized code:</source>
        <translation>Escribir el código optimizado:</translation>
    </message>
    <message>
        <source>To the same file</source>
        <translation>En el mismo archivo</translation>
    </message>
    <message>
        <source>To another file</source>
        <translation>En otro archivo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output file...</source>
        <translation>Elegir el archivo de salida...</translation>
    </message>
    <message>
        <source>Remove:</source>
        <translation>Quitar:</translation>
    </message>
    <message>
        <source>Pair spaces</source>
        <translation>Espacios dobles</translation>
    </message>
    <message>
        <source>Spaces beetween tags</source>
        <translation>Espacios entre etiquetas</translation>
    </message>
    <message>
        <source>Line Breaks</source>
        <translation>Saltos de línea</translation>
    </message>
    <message>
        <source>HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*</source>
        <translation>Archivos HTML (*.htm, *.html)|*.htm;*.html|Archivos CSS (*.css)|*.css|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>You didn&apos;t define output file. Do you want to do it it now?</source>
        <translation>No ha definido el archivo de salida. ¿Desea hacerlo ahora?</translation>
    </message>
    <message>
        <source>Output file not set</source>
        <translation>Archivo de salida no definido</translation>
    </message>
    <message>
        <source>Optimization failed.
%1: %2</source>
        <translation>La optimización falló.
%1: %2</translation>
    </message>
    <message>
        <source>Optimization succesful. Optimize another file?</source>
        <translation>Optimización correcta. ¿Optimizar otro archivo?</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>No se guardaron los ajustes.</translation>
    </message>
</context>
<context>
    <name>snipdeck::Form1</name>
    <message>
        <source> … [%1 more characters]</source>
        <translation> … [%1 caracteres más]</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Fragmentos</translation>
    </message>
    <message>
        <source>Must be inside tag:</source>
        <translation>Dentro de la etiqueta:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Find (in items&apos; names):</source>
        <translation>Buscar (en nombres):</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Ir</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Also in code and comments</source>
        <translation>En código y comentarios</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>The snippets were not read.
%1</source>
        <translation>No se leyeron los fragmentos.
%1</translation>
    </message>
    <message>
        <source>Snipdeck, %1 snippets loaded.</source>
        <translation>Snipdeck, %1 fragmentos cargados.</translation>
    </message>
    <message>
        <source>Search string was not found.</source>
        <translation>No se encontró el texto buscado.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>Delete the snippet &quot;%1&quot;?</source>
        <translation>¿Eliminar el fragmento «%1»?</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not deleted.
%2

%3</source>
        <translation>No se eliminó el fragmento «%1».
%2

%3</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmAdd</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Must be Inside tag:</source>
        <translation>Dentro de etiqueta:</translation>
    </message>
    <message>
        <source>Comment:
Note that comment must not contain line breaks.</source>
        <translation>Comentario:
El comentario no debe contener saltos de línea.</translation>
    </message>
    <message>
        <source>Snippet code:</source>
        <translation>Código:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Edit a snippet...</source>
        <translation>Editar un fragmento...</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Añadir un fragmento...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>You must enter a name for the snippet</source>
        <translation>Debe escribir un nombre para el fragmento</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not saved.
%2

%3</source>
        <translation>No se guardó el fragmento «%1».
%2

%3</translation>
    </message>
    <message>
        <source>Snippet &quot;%1&quot; added succesfully.</source>
        <translation>Fragmento «%1» añadido correctamente.</translation>
    </message>
    <message>
        <source>Error while adding the snippet. Make sure the file &quot;codes.txt&quot; is not read-only.</source>
        <translation>Error al añadir el fragmento. Asegúrese de que el archivo «codes.txt» no sea de solo lectura.</translation>
    </message>
    <message>
        <source>Error while adding the snippet.</source>
        <translation>Error al añadir el fragmento.</translation>
    </message>
    <message>
        <source>Your snippets are kept in &quot;%1&quot;.</source>
        <translation>Sus fragmentos se guardan en «%1».</translation>
    </message>
    <message>
        <source>Your first change makes that file.</source>
        <translation>Su primer cambio crea ese archivo.</translation>
    </message>
    <message>
        <source>Until that file exists the library is read from &quot;%1&quot;, and the first change makes your file from it.</source>
        <translation>Mientras ese archivo no exista, la biblioteca se lee de «%1», y el primer cambio crea su archivo a partir de ella.</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmFields</name>
    <message>
        <source>Fill in the fields</source>
        <translation>Rellenar los campos</translation>
    </message>
    <message>
        <source>Field &amp;%1:</source>
        <translation>Campo &amp;%1:</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Campo %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>stylarc::Form1</name>
    <message>
        <source>Color. Use Tintwell program.</source>
        <translation>Color. Use el programa Tintwell.</translation>
    </message>
    <message>
        <source>Selector:</source>
        <translation>Selector:</translation>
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
        <translation>Lista de fuentes disponibles</translation>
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
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>font-size unit</source>
        <translation>Unidad de font-size</translation>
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
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Add style</source>
        <translation>Añadir estilo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Color del texto:</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Elegir color...</translation>
    </message>
    <message>
        <source>Pick the text color in the color dialog</source>
        <translation>Elegir el color del texto en el diálogo de color</translation>
    </message>
    <message>
        <source>Choose text color...</source>
        <translation>Elegir el color del texto...</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Pick the background color in the color dialog</source>
        <translation>Elegir el color de fondo en el diálogo de color</translation>
    </message>
    <message>
        <source>Choose background color...</source>
        <translation>Elegir el color de fondo...</translation>
    </message>
    <message>
        <source>Sample text styled by the rule as the form stands</source>
        <translation>Texto de muestra con el estilo de la regla tal como está el formulario</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>El veloz murciélago</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>CSS files|*.css|All files|*.*</source>
        <translation>Archivos CSS|*.css|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>The style sheet was not saved.
%1: %2</source>
        <translation>No se guardó la hoja de estilo.
%1: %2</translation>
    </message>
    <message>
        <source>Stylarc: Tip</source>
        <translation>Stylarc: consejo</translation>
    </message>
    <message>
        <source>To apply CSS to a document, enter beetween &lt;head&gt; and &lt;/head&gt; the following code:
%1

Do you want to copy this code to clipboard now?</source>
        <translation>Para aplicar CSS a un documento, escriba entre &lt;head&gt; y &lt;/head&gt; el código siguiente:
%1

¿Desea copiar este código al portapapeles ahora?</translation>
    </message>
    <message>
        <source>Preview in &amp;browser</source>
        <translation>Ver en el &amp;navegador</translation>
    </message>
    <message>
        <source>Open the rules and this rule on a small sample page in your web browser</source>
        <translation>Abrir las reglas y esta regla en una pequeña página de muestra en su navegador web</translation>
    </message>
    <message>
        <source>Preview in browser</source>
        <translation>Ver en el navegador</translation>
    </message>
    <message>
        <source>text color “%1”</source>
        <translation>color del texto «%1»</translation>
    </message>
    <message>
        <source>background color “%1”</source>
        <translation>color de fondo «%1»</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Unknown %1: a browser drops it or shows a color of its own; Preview in browser shows which.</source>
        <translation>Desconocido: %1. Un navegador lo descarta o muestra un color propio; «Ver en el navegador» muestra cuál.</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Desconocido: %1</translation>
    </message>
    <message>
        <source>The preview page was not written.
%1</source>
        <translation>No se escribió la página de vista previa.
%1</translation>
    </message>
    <message>
        <source>No web browser opened %1.</source>
        <translation>Ningún navegador web abrió %1.</translation>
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
        <translation>Unidad de line-height</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>margin unit</source>
        <translation>Unidad de margin</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>padding</translation>
    </message>
    <message>
        <source>padding unit</source>
        <translation>Unidad de padding</translation>
    </message>
    <message>
        <source>border-width</source>
        <translation>border-width</translation>
    </message>
    <message>
        <source>border-width unit</source>
        <translation>Unidad de border-width</translation>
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
        <translation>Unidad de border-radius</translation>
    </message>
    <message>
        <source>box-shadow</source>
        <translation>box-shadow</translation>
    </message>
    <message>
        <source>Offsets, blur and color: 2px 2px 4px #888888</source>
        <translation>Desplazamientos, desenfoque y color: 2px 2px 4px #888888</translation>
    </message>
    <message>
        <source>&amp;Open rule</source>
        <translation>&amp;Abrir regla</translation>
    </message>
    <message>
        <source>Load the rule around the caret in the rules text into the form</source>
        <translation>Cargar en el formulario la regla que rodea el cursor en el texto de reglas</translation>
    </message>
    <message>
        <source>The rules text holds no rule to open.</source>
        <translation>El texto de reglas no contiene ninguna regla que abrir.</translation>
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
        <translation>No se guardaron los ajustes de sustitución.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Here&apos;s your color code.</source>
        <translation>Aquí está su código de color.</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Código de color</translation>
    </message>
    <message>
        <source>Here&apos;s your color.</source>
        <translation>Aquí está su color.</translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation>Paleta...</translation>
    </message>
    <message>
        <source>Choose a color from palette.</source>
        <translation>Elegir un color de la paleta.</translation>
    </message>
    <message>
        <source>Wizard...</source>
        <translation>Asistente...</translation>
    </message>
    <message>
        <source>Choose background color, text and links color and save the result to a file or copy to clipboard.</source>
        <translation>Elegir los colores de fondo, texto y enlaces, y guardar el resultado en un archivo o copiarlo al portapapeles.</translation>
    </message>
    <message>
        <source>Get color from file or clipboard...</source>
        <translation>Color desde archivo o portapapeles...</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Copiar color</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard.</source>
        <translation>Copiar el color elegido al portapapeles.</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Exit</source>
        <translation>Copiar &amp;&amp; salir</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard and exit the program.</source>
        <translation>Copiar el color elegido al portapapeles y salir del programa.</translation>
    </message>
    <message>
        <source>Replace colors with symbolic analogues</source>
        <translation>Sustituir los colores por sus nombres</translation>
    </message>
    <message>
        <source>Simple replacement (#FF0000 = red)</source>
        <translation>Sustitución simple (#FF0000 = red)</translation>
    </message>
    <message>
        <source>Advanced replacement (#E6E6FA = lavender)</source>
        <translation>Sustitución avanzada (#E6E6FA = lavender)</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>Tomar de &amp;pantalla</translation>
    </message>
    <message>
        <source>Take a color from anywhere on the screen: click a pixel, or press Escape to cancel.</source>
        <translation>Tomar un color de cualquier punto de la pantalla: haga clic en un píxel o pulse Esc para cancelar.</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Tipo de código</translation>
    </message>
    <message>
        <source>The color names were not read.
%1</source>
        <translation>No se leyeron los nombres de colores.
%1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>No se pudo leer la pantalla.</translation>
    </message>
    <message>
        <source>This desktop session does not allow picking a color from the screen.</source>
        <translation>Esta sesión de escritorio no permite tomar un color de la pantalla.</translation>
    </message>
    <message>
        <source>The form in which Copy Color gives a color code; a color name is copied as it stands, and with “Replace colors with symbolic analogues” ticked, a color that has a name is copied as its name in every form.</source>
        <translation>La forma en que «Copiar color» da un código de color; un nombre de color se copia tal cual, y con «Sustituir los colores por sus nombres» marcado, un color que tiene nombre se copia como su nombre en todas las formas.</translation>
    </message>
    <message>
        <source>Now: “%1”.</source>
        <translation>Ahora: «%1».</translation>
    </message>
    <message>
        <source>&amp;History:</source>
        <translation>&amp;Historial:</translation>
    </message>
    <message>
        <source>Co&amp;ntrast...</source>
        <translation>Co&amp;ntraste...</translation>
    </message>
    <message>
        <source>Check the contrast of this color with another, with the nearest colors that pass.</source>
        <translation>Comprobar el contraste de este color con otro, con los colores más cercanos que lo superan.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Forget the colors of the history.</source>
        <translation>Olvidar los colores del historial.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Save the history as a GIMP palette or as CSS custom properties.</source>
        <translation>Guardar el historial como paleta de GIMP o como propiedades personalizadas de CSS.</translation>
    </message>
    <message>
        <source>The colors copied or picked last, newest first: a click or Enter makes one the color.</source>
        <translation>Los últimos colores copiados o elegidos, el más reciente primero: un clic o Intro lo convierte en el color actual.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>The history was not saved.
%1: %2</source>
        <translation>No se guardó el historial.
%1: %2</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Muestra de color</translation>
    </message>
</context>
<context>
    <name>tintwell::Form2</name>
    <message>
        <source>AA large text only</source>
        <translation>AA solo texto grande</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>insuficiente</translation>
    </message>
    <message>
        <source>The page sets no active-link color, so browsers show their own, #FF0000.</source>
        <translation>La página no define un color de enlace activo, así que los navegadores muestran el suyo, #FF0000.</translation>
    </message>
    <message>
        <source>Simple Text</source>
        <translation>Texto simple</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Visitado</translation>
    </message>
    <message>
        <source>Page title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Título de la página</translation>
    </message>
    <message>
        <source>Contrast with the background</source>
        <translation>Contraste con el fondo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Enlace:</translation>
    </message>
    <message>
        <source>Visited link:</source>
        <translation>Visitado:</translation>
    </message>
    <message>
        <source>Active link:</source>
        <translation>Activo:</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Color Wizard</source>
        <translation>Asistente de color</translation>
    </message>
    <message>
        <source>Contrast ratio of the text color with the background</source>
        <translation>Relación de contraste del color del texto con el fondo</translation>
    </message>
    <message>
        <source>Contrast ratio of the link color with the background</source>
        <translation>Relación de contraste del color de los enlaces con el fondo</translation>
    </message>
    <message>
        <source>Contrast ratio of the visited link color with the background</source>
        <translation>Relación de contraste del color de los enlaces visitados con el fondo</translation>
    </message>
    <message>
        <source>Contrast ratio of the active link color with the background</source>
        <translation>Relación de contraste del color de los enlaces activos con el fondo</translation>
    </message>
    <message>
        <source>WCAG grade of the text color</source>
        <translation>Nivel WCAG del color del texto</translation>
    </message>
    <message>
        <source>WCAG grade of the link color</source>
        <translation>Nivel WCAG del color de los enlaces</translation>
    </message>
    <message>
        <source>WCAG grade of the visited link color</source>
        <translation>Nivel WCAG del color de los enlaces visitados</translation>
    </message>
    <message>
        <source>WCAG grade of the active link color</source>
        <translation>Nivel WCAG del color de los enlaces activos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Copiar al portapapeles</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Color</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Enlace</translation>
    </message>
    <message>
        <source>&amp;Visited link</source>
        <translation>Enlace &amp;visitado</translation>
    </message>
    <message>
        <source>The page was not saved.
%1: %2</source>
        <translation>No se guardó la página.
%1: %2</translation>
    </message>
    <message>
        <source>Nearest colors that pass</source>
        <translation>Colores cercanos que pasan</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>Ya es %1</translation>
    </message>
    <message>
        <source>No %1 color</source>
        <translation>Sin color %1</translation>
    </message>
    <message>
        <source>The nearest color of the same hue (lightness moved in OKLCH) that reaches the grade; Alt and its number use it.</source>
        <translation>El color más cercano del mismo tono (luminosidad movida en OKLCH) que alcanza el nivel; Alt y su número lo usan.</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>Text contrast</source>
        <translation>Contraste del texto</translation>
    </message>
    <message>
        <source>Link contrast</source>
        <translation>Contraste de los enlaces</translation>
    </message>
    <message>
        <source>Visited link contrast</source>
        <translation>Contraste de los enlaces visitados</translation>
    </message>
    <message>
        <source>Active link contrast</source>
        <translation>Contraste de los enlaces activos</translation>
    </message>
</context>
<context>
    <name>tintwell::PickOverlay</name>
    <message>
        <source>Pick from screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Click a pixel, or move with the arrow keys and press Enter, to take its color; Escape cancels.</source>
        <translation>Haga clic en un píxel, o muévase con las flechas y pulse Intro, para tomar su color; Esc cancela.</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <translation>Tomar de la pantalla: %1</translation>
    </message>
    <message>
        <source>Color under the cross-hair</source>
        <translation>Color bajo la cruz</translation>
    </message>
</context>
<context>
    <name>tintwell::PictureBox</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Move the pick point with the arrow keys (Shift: ten pixels) and press Enter to take its color.</source>
        <translation>Mueva el punto de muestra con las flechas (Mayús: diez píxeles) y pulse Intro para tomar su color.</translation>
    </message>
</context>
<context>
    <name>tintwell::frmContrast</name>
    <message>
        <source>&amp;Text color:</source>
        <translation>Color del &amp;texto:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the text color in the color dialog</source>
        <translation>Elegir el color del texto en el diálogo de color</translation>
    </message>
    <message>
        <source>Choose the text color</source>
        <translation>Elegir el color del texto</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Fondo:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Choose the background color in the color dialog</source>
        <translation>Elegir el color de fondo en el diálogo de color</translation>
    </message>
    <message>
        <source>Choose the background color</source>
        <translation>Elegir el color de fondo</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>El veloz murciélago</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AA (4.5:1)</source>
        <translation>Usar el color de texto más cercano del mismo tono que alcanza AA (4.5:1)</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AAA (7:1)</source>
        <translation>Usar el color de texto más cercano del mismo tono que alcanza AAA (7:1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Type two codes such as #3366CC.</source>
        <translation>Escriba dos códigos como #3366CC.</translation>
    </message>
    <message>
        <source>&amp;Use for AA</source>
        <translation>&amp;Usar para AA</translation>
    </message>
    <message>
        <source>U&amp;se for AAA</source>
        <translation>U&amp;sar para AAA</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>Ya es %1</translation>
    </message>
    <message>
        <source>No color reaches %1</source>
        <translation>Ningún color alcanza %1</translation>
    </message>
    <message>
        <source>&amp;Use %1 for AA</source>
        <translation>&amp;Usar %1 para AA</translation>
    </message>
    <message>
        <source>U&amp;se %1 for AAA</source>
        <translation>U&amp;sar %1 para AAA</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Relación de contraste</translation>
    </message>
</context>
<context>
    <name>tintwell::frmGetFromFile</name>
    <message>
        <source>Get color from a picture</source>
        <translation>Color de una imagen</translation>
    </message>
    <message>
        <source> (incomplete picture)</source>
        <translation> (imagen incompleta)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, WebP, SVG)</source>
        <translation>no es una imagen en un formato que este programa lea (BMP, GIF, JPEG, PNG, WebP, SVG)</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels, more than %3 million</source>
        <translation>la imagen es demasiado grande: %1 x %2 píxeles, más de %3 millones</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>la imagen está cortada</translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation>la imagen está dañada (%1)</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Desplazar la imagen arriba y abajo</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Desplazar la imagen a izquierda y derecha</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>&amp;Open a file...</source>
        <translation>&amp;Abrir un archivo...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>&amp;Pegar del portapapeles</translation>
    </message>
    <message>
        <source>Press PrintScreen to take a screenshot, then press &quot;Paste from clipboard&quot;.</source>
        <translation>Pulse Impr Pant para hacer una captura y después «Pegar del portapapeles».</translation>
    </message>
    <message>
        <source>When you move your mouse over the picture, the color under cursor is displayed in the title bar.</source>
        <translation>Al mover el ratón sobre la imagen, la barra de título muestra el color bajo el cursor.</translation>
    </message>
    <message>
        <source>Click your mouse to select this color and close this window.</source>
        <translation>Haga clic para elegir este color y cerrar esta ventana.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The picture could not be opened.
%1: %2</source>
        <translation>No se pudo abrir la imagen.
%1: %2</translation>
    </message>
    <message>
        <source>Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg|PNG pictures (*.png)|*.png|WebP pictures (*.webp)|*.webp|SVG pictures (*.svg)|*.svg|All files (*.*)|*.*</source>
        <translation>Mapas de bits, JPEG y GIF |*.bmp;*.gif;*.jpg;*.jpeg|Imágenes PNG (*.png)|*.png|Imágenes WebP (*.webp)|*.webp|Imágenes SVG (*.svg)|*.svg|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
</TS>
