<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>common::CommonDialog</name>
    <message>
        <source>%1
File not found.
Check the file name and try again.</source>
        <translation>%1
Файл не найден.
Проверьте имя файла и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>common::SettingsStore</name>
    <message>
        <source>%1
%2: the file could not be written (%3).</source>
        <translation>%1
%2: не удалось записать файл (%3).</translation>
    </message>
</context>
<context>
    <name>common::open_application</name>
    <message>
        <source>cannot open a display (set DISPLAY, or %1)</source>
        <translation>не удаётся открыть дисплей (задайте DISPLAY или %1)</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is a window program</source>
        <translation>запустите из сеанса рабочего стола: это оконная программа</translation>
    </message>
    <message>
        <source>start it from a desktop session: it is an icon bar</source>
        <translation>запустите из сеанса рабочего стола: это панель значков</translation>
    </message>
    <message>
        <source>use the batch command line: slimtag --help</source>
        <translation>используйте командную строку: slimtag --help</translation>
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
        <translation>Выбранная форма кода не сохранена.</translation>
    </message>
    <message>
        <source>The entity list was not read.
%1</source>
        <translation>Список мнемоник не прочитан.
%1</translation>
    </message>
    <message>
        <source>Entities</source>
        <translation>Мнемоники</translation>
    </message>
    <message>
        <source>Entity code</source>
        <translation>Код мнемоники</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Note: some symbols may be displayed here and in M$IE as squares (e.g. &amp;isin;, &amp;notin;).</source>
        <translation>Примечание: некоторые символы здесь и в M$IE могут выглядеть как квадраты (напр., &amp;isin;, &amp;notin;).</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>A name (ntilde), the character (ñ) or its code point (U+00F1, &amp;#241;, &amp;#xF1;, 241); Enter: the next match</source>
        <translation>Имя (ntilde), сам символ (ñ) или его кодовая позиция (U+00F1, &amp;#241;, &amp;#xF1;, 241); Enter — следующее совпадение</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Code form</source>
        <translation>Форма кода</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Десят.</translation>
    </message>
    <message>
        <source>He&amp;x</source>
        <translation>&amp;Hex</translation>
    </message>
    <message>
        <source>&amp;All HTML names</source>
        <translation>&amp;Все имена HTML</translation>
    </message>
    <message>
        <source>Copy c&amp;haracter</source>
        <translation>Копировать &amp;символ</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Результат поиска</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Символ</translation>
    </message>
    <message>
        <source>Code point</source>
        <translation>Кодовая позиция</translation>
    </message>
    <message>
        <source>Unicode name</source>
        <translation>Имя в Unicode</translation>
    </message>
    <message>
        <source>No character: not a reference HTML knows</source>
        <translation>Нет символа: такой ссылки в HTML нет</translation>
    </message>
    <message>
        <source>%1, invisible</source>
        <translation>%1, невидимый</translation>
    </message>
    <message>
        <source>No name; its numbers</source>
        <translation>Имени нет; только коды</translation>
    </message>
    <message>
        <source>No reference gives %1</source>
        <translation>Ни одна ссылка не даёт %1</translation>
    </message>
    <message>
        <source>No match: not a character</source>
        <translation>Не найдено: это не символ</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>(old form, no ;)</source>
        <translation>(старая форма, без ;)</translation>
    </message>
    <message>
        <source>Old form without “;”: %1 is safer</source>
        <translation>Старая форма без «;»: надёжнее %1</translation>
    </message>
    <message>
        <source>HTML reads %1 without its “;” only for old pages, and calls it a parse error. Inside an attribute value, %1 followed by “=”, a letter or a digit (%1=, %1x) is not read as a character at all. %2 is read the same everywhere.</source>
        <translation>HTML читает %1 без «;» только ради старых страниц и считает это ошибкой разбора. В значении атрибута %1, за которым идёт «=», буква или цифра (%1=, %1x), вообще не читается как символ. %2 читается одинаково везде.</translation>
    </message>
    <message>
        <source>Unicode name. %1</source>
        <translation>Имя в Unicode. %1</translation>
    </message>
    <message>
        <source>%1 of %2, no name; its numbers</source>
        <translation>%1 из %2, имени нет; только коды</translation>
    </message>
    <message>
        <source>Favour&amp;ites:</source>
        <translation>Из&amp;бранное:</translation>
    </message>
    <message>
        <source>S&amp;tar</source>
        <translation>&amp;Отметить</translation>
    </message>
    <message>
        <source>Star the entry shown, or unstar it (Ctrl+D)</source>
        <translation>Добавить показанную запись в избранное или убрать её оттуда (Ctrl+D)</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>&amp;Recent:</source>
        <translation>&amp;Недавние:</translation>
    </message>
    <message>
        <source>The last 20 entries copied, newest first</source>
        <translation>Последние 20 скопированных записей, новые сверху</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Uns&amp;tar</source>
        <translation>&amp;Убрать</translation>
    </message>
</context>
<context>
    <name>launcher::Form1</name>
    <message>
        <source>Launcher</source>
        <translation>Панель запуска</translation>
    </message>
    <message>
        <source>The place of the bar was not saved.</source>
        <translation>Положение панели не сохранено.</translation>
    </message>
    <message>
        <source>Not installed beside the launcher.</source>
        <translation>Не установлено рядом с панелью запуска.</translation>
    </message>
    <message>
        <source>Pagequill</source>
        <translation>Pagequill</translation>
    </message>
    <message>
        <source>Creates and edits your text and HTML files, converts them to another charset, and so on.</source>
        <translation>Создаёт и редактирует текстовые и HTML-файлы, перекодирует их в другую кодировку и т. д.</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Converts a color selected by you into the format needed for webpages.</source>
        <translation>Переводит выбранный вами цвет в формат, нужный для веб-страниц.</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>Creates cascaded style sheets.</source>
        <translation>Создаёт каскадные таблицы стилей.</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Contains a lot of various snippets to use on your webpage.</source>
        <translation>Содержит множество фрагментов кода для ваших веб-страниц.</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>Decreases the size of your .html and .css files.</source>
        <translation>Уменьшает размер ваших файлов .html и .css.</translation>
    </message>
    <message>
        <source>Glyphory</source>
        <translation>Glyphory</translation>
    </message>
    <message>
        <source>Contains the escape sequences used for displaying various special symbols on your webpage.</source>
        <translation>Содержит мнемоники HTML для вывода специальных символов на веб-странице.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit the Launcher.</source>
        <translation>Закрыть панель запуска.</translation>
    </message>
</context>
<context>
    <name>slimtag::frmMain</name>
    <message>
        <source>&amp;Optimize</source>
        <translation>&amp;Оптимизировать</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Instead of line breaks:</source>
        <translation>Вместо переносов строк:</translation>
    </message>
    <message>
        <source>Insert space</source>
        <translation>Вставлять пробел</translation>
    </message>
    <message>
        <source>Insert none</source>
        <translation>Ничего не вставлять</translation>
    </message>
    <message>
        <source>Write optimized code:</source>
        <translation>Куда записать код:</translation>
    </message>
    <message>
        <source>To the same file</source>
        <translation>В тот же файл</translation>
    </message>
    <message>
        <source>To another file</source>
        <translation>В другой файл</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output file...</source>
        <translation>Выбрать выходной файл...</translation>
    </message>
    <message>
        <source>Remove:</source>
        <translation>Удалить:</translation>
    </message>
    <message>
        <source>Pair spaces</source>
        <translation>Двойные пробелы</translation>
    </message>
    <message>
        <source>Spaces beetween tags</source>
        <translation>Пробелы между тегами</translation>
    </message>
    <message>
        <source>Line Breaks</source>
        <translation>Переносы строк</translation>
    </message>
    <message>
        <source>HTML files (*.htm, *.html)|*.htm;*.html|CSS files (*.css)|*.css|All files (*.*)|*.*</source>
        <translation>Файлы HTML (*.htm, *.html)|*.htm;*.html|Файлы CSS (*.css)|*.css|Все файлы (*.*)|*.*</translation>
    </message>
    <message>
        <source>Slimtag</source>
        <translation>Slimtag</translation>
    </message>
    <message>
        <source>You didn&apos;t define output file. Do you want to do it it now?</source>
        <translation>Выходной файл не задан. Задать его сейчас?</translation>
    </message>
    <message>
        <source>Output file not set</source>
        <translation>Выходной файл не задан</translation>
    </message>
    <message>
        <source>Optimization failed.
%1: %2</source>
        <translation>Оптимизация не удалась.
%1: %2</translation>
    </message>
    <message>
        <source>Optimization succesful. Optimize another file?</source>
        <translation>Оптимизация выполнена. Оптимизировать другой файл?</translation>
    </message>
    <message>
        <source>The settings were not saved.</source>
        <translation>Настройки не сохранены.</translation>
    </message>
</context>
<context>
    <name>snipdeck::Form1</name>
    <message>
        <source> … [%1 more characters]</source>
        <translation> … [ещё символов: %1]</translation>
    </message>
    <message>
        <source>Snippets</source>
        <translation>Фрагменты</translation>
    </message>
    <message>
        <source>Must be inside tag:</source>
        <translation>Внутри тега:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копировать код</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>Find (in items&apos; names):</source>
        <translation>Найти (в именах):</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Also in code and comments</source>
        <translation>В коде и комментариях</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>The snippets were not read.
%1</source>
        <translation>Фрагменты не прочитаны.
%1</translation>
    </message>
    <message>
        <source>Snipdeck, %1 snippets loaded.</source>
        <translation>Snipdeck, загружено фрагментов: %1.</translation>
    </message>
    <message>
        <source>Search string was not found.</source>
        <translation>Искомая строка не найдена.</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>Delete the snippet &quot;%1&quot;?</source>
        <translation>Удалить фрагмент «%1»?</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not deleted.
%2

%3</source>
        <translation>Фрагмент «%1» не удалён.
%2

%3</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmAdd</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Must be Inside tag:</source>
        <translation>Внутри тега:</translation>
    </message>
    <message>
        <source>Comment:
Note that comment must not contain line breaks.</source>
        <translation>Комментарий:
Комментарий не должен содержать переносов строк.</translation>
    </message>
    <message>
        <source>Snippet code:</source>
        <translation>Код фрагмента:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Snipdeck</source>
        <translation>Snipdeck</translation>
    </message>
    <message>
        <source>Edit a snippet...</source>
        <translation>Изменить фрагмент...</translation>
    </message>
    <message>
        <source>Add a snippet...</source>
        <translation>Добавить фрагмент...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>You must enter a name for the snippet</source>
        <translation>Введите имя фрагмента</translation>
    </message>
    <message>
        <source>The snippet &quot;%1&quot; was not saved.
%2

%3</source>
        <translation>Фрагмент «%1» не сохранён.
%2

%3</translation>
    </message>
    <message>
        <source>Snippet &quot;%1&quot; added succesfully.</source>
        <translation>Фрагмент «%1» добавлен.</translation>
    </message>
    <message>
        <source>Error while adding the snippet. Make sure the file &quot;codes.txt&quot; is not read-only.</source>
        <translation>Ошибка при добавлении фрагмента. Убедитесь, что файл «codes.txt» доступен для записи.</translation>
    </message>
    <message>
        <source>Error while adding the snippet.</source>
        <translation>Ошибка при добавлении фрагмента.</translation>
    </message>
    <message>
        <source>Your snippets are kept in &quot;%1&quot;.</source>
        <translation>Ваши фрагменты хранятся в «%1».</translation>
    </message>
    <message>
        <source>Your first change makes that file.</source>
        <translation>Первое изменение создаст этот файл.</translation>
    </message>
    <message>
        <source>Until that file exists the library is read from &quot;%1&quot;, and the first change makes your file from it.</source>
        <translation>Пока этого файла нет, библиотека читается из «%1», а первое изменение создаёт ваш файл на её основе.</translation>
    </message>
</context>
<context>
    <name>snipdeck::frmFields</name>
    <message>
        <source>Fill in the fields</source>
        <translation>Заполните поля</translation>
    </message>
    <message>
        <source>Field &amp;%1:</source>
        <translation>Поле &amp;%1:</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Поле %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>stylarc::Form1</name>
    <message>
        <source>Color. Use Tintwell program.</source>
        <translation>Цвет. Используйте программу Tintwell.</translation>
    </message>
    <message>
        <source>Selector:</source>
        <translation>Селектор:</translation>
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
        <translation>Список доступных шрифтов</translation>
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
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>font-size unit</source>
        <translation>Единица font-size</translation>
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
        <translation>Правила</translation>
    </message>
    <message>
        <source>Add style</source>
        <translation>Добавить стиль</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Цвет текста:</translation>
    </message>
    <message>
        <source>Choose color...</source>
        <translation>Выбрать цвет...</translation>
    </message>
    <message>
        <source>Pick the text color in the color dialog</source>
        <translation>Выбрать цвет текста в диалоге выбора цвета</translation>
    </message>
    <message>
        <source>Choose text color...</source>
        <translation>Выбрать цвет текста...</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Цвет фона:</translation>
    </message>
    <message>
        <source>Pick the background color in the color dialog</source>
        <translation>Выбрать цвет фона в диалоге выбора цвета</translation>
    </message>
    <message>
        <source>Choose background color...</source>
        <translation>Выбрать цвет фона...</translation>
    </message>
    <message>
        <source>Sample text styled by the rule as the form stands</source>
        <translation>Образец текста со стилем из правила в его текущем виде</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>Съешь ещё булок</translation>
    </message>
    <message>
        <source>Stylarc</source>
        <translation>Stylarc</translation>
    </message>
    <message>
        <source>CSS files|*.css|All files|*.*</source>
        <translation>Файлы CSS|*.css|Все файлы|*.*</translation>
    </message>
    <message>
        <source>The style sheet was not saved.
%1: %2</source>
        <translation>Таблица стилей не сохранена.
%1: %2</translation>
    </message>
    <message>
        <source>Stylarc: Tip</source>
        <translation>Stylarc: совет</translation>
    </message>
    <message>
        <source>To apply CSS to a document, enter beetween &lt;head&gt; and &lt;/head&gt; the following code:
%1

Do you want to copy this code to clipboard now?</source>
        <translation>Чтобы применить CSS к документу, вставьте между &lt;head&gt; и &lt;/head&gt; следующий код:
%1

Скопировать этот код в буфер обмена?</translation>
    </message>
    <message>
        <source>Preview in &amp;browser</source>
        <translation>Вид в &amp;браузере</translation>
    </message>
    <message>
        <source>Open the rules and this rule on a small sample page in your web browser</source>
        <translation>Открыть правила и это правило на небольшой странице-образце в веб-браузере</translation>
    </message>
    <message>
        <source>Preview in browser</source>
        <translation>Вид в браузере</translation>
    </message>
    <message>
        <source>text color “%1”</source>
        <translation>цвет текста «%1»</translation>
    </message>
    <message>
        <source>background color “%1”</source>
        <translation>цвет фона «%1»</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Unknown %1: a browser drops it or shows a color of its own; Preview in browser shows which.</source>
        <translation>Неизвестно: %1. Браузер отбросит его или покажет свой цвет; «Вид в браузере» покажет какой.</translation>
    </message>
    <message>
        <source>Unknown %1</source>
        <translation>Неизвестно: %1</translation>
    </message>
    <message>
        <source>The preview page was not written.
%1</source>
        <translation>Страница предпросмотра не записана.
%1</translation>
    </message>
    <message>
        <source>No web browser opened %1.</source>
        <translation>Ни один веб-браузер не открыл %1.</translation>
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
        <translation>Единица line-height</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>margin unit</source>
        <translation>Единица margin</translation>
    </message>
    <message>
        <source>padding</source>
        <translation>padding</translation>
    </message>
    <message>
        <source>padding unit</source>
        <translation>Единица padding</translation>
    </message>
    <message>
        <source>border-width</source>
        <translation>border-width</translation>
    </message>
    <message>
        <source>border-width unit</source>
        <translation>Единица border-width</translation>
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
        <translation>Единица border-radius</translation>
    </message>
    <message>
        <source>box-shadow</source>
        <translation>box-shadow</translation>
    </message>
    <message>
        <source>Offsets, blur and color: 2px 2px 4px #888888</source>
        <translation>Смещения, размытие и цвет: 2px 2px 4px #888888</translation>
    </message>
    <message>
        <source>&amp;Open rule</source>
        <translation>&amp;Открыть правило</translation>
    </message>
    <message>
        <source>Load the rule around the caret in the rules text into the form</source>
        <translation>Загрузить в форму правило, на котором стоит курсор в тексте правил</translation>
    </message>
    <message>
        <source>The rules text holds no rule to open.</source>
        <translation>В тексте правил нет правила, которое можно открыть.</translation>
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
        <translation>Настройки замены не сохранены.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Here&apos;s your color code.</source>
        <translation>Это код вашего цвета.</translation>
    </message>
    <message>
        <source>Color code</source>
        <translation>Код цвета</translation>
    </message>
    <message>
        <source>Here&apos;s your color.</source>
        <translation>Это ваш цвет.</translation>
    </message>
    <message>
        <source>Palette...</source>
        <translation>Палитра...</translation>
    </message>
    <message>
        <source>Choose a color from palette.</source>
        <translation>Выбрать цвет из палитры.</translation>
    </message>
    <message>
        <source>Wizard...</source>
        <translation>Мастер...</translation>
    </message>
    <message>
        <source>Choose background color, text and links color and save the result to a file or copy to clipboard.</source>
        <translation>Выбрать цвета фона, текста и ссылок и сохранить результат в файл или скопировать в буфер обмена.</translation>
    </message>
    <message>
        <source>Get color from file or clipboard...</source>
        <translation>Цвет из файла или буфера обмена...</translation>
    </message>
    <message>
        <source>Copy Color</source>
        <translation>Копировать цвет</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard.</source>
        <translation>Скопировать выбранный цвет в буфер обмена.</translation>
    </message>
    <message>
        <source>Copy &amp;&amp; Exit</source>
        <translation>Копировать и выйти</translation>
    </message>
    <message>
        <source>Copy the selected color to clipboard and exit the program.</source>
        <translation>Скопировать выбранный цвет в буфер обмена и выйти из программы.</translation>
    </message>
    <message>
        <source>Replace colors with symbolic analogues</source>
        <translation>Заменять цвета их названиями</translation>
    </message>
    <message>
        <source>Simple replacement (#FF0000 = red)</source>
        <translation>Простая замена (#FF0000 = red)</translation>
    </message>
    <message>
        <source>Advanced replacement (#E6E6FA = lavender)</source>
        <translation>Расширенная замена (#E6E6FA = lavender)</translation>
    </message>
    <message>
        <source>Pick from &amp;screen</source>
        <translation>С э&amp;крана</translation>
    </message>
    <message>
        <source>Take a color from anywhere on the screen: click a pixel, or press Escape to cancel.</source>
        <translation>Взять цвет из любой точки экрана: щёлкните по пикселю или нажмите Esc для отмены.</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Вид:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Вид кода</translation>
    </message>
    <message>
        <source>The color names were not read.
%1</source>
        <translation>Названия цветов не прочитаны.
%1</translation>
    </message>
    <message>
        <source>The screen could not be read.</source>
        <translation>Не удалось прочитать экран.</translation>
    </message>
    <message>
        <source>This desktop session does not allow picking a color from the screen.</source>
        <translation>Этот сеанс рабочего стола не позволяет брать цвет с экрана.</translation>
    </message>
    <message>
        <source>The form in which Copy Color gives a color code; a color name is copied as it stands, and with “Replace colors with symbolic analogues” ticked, a color that has a name is copied as its name in every form.</source>
        <translation>Форма, в которой «Копировать цвет» выдаёт код цвета; название цвета копируется как есть, а при включённом «Заменять цвета их названиями» цвет, у которого есть название, копируется названием в любой форме.</translation>
    </message>
    <message>
        <source>Now: “%1”.</source>
        <translation>Сейчас: «%1».</translation>
    </message>
    <message>
        <source>&amp;History:</source>
        <translation>&amp;История:</translation>
    </message>
    <message>
        <source>Co&amp;ntrast...</source>
        <translation>Ко&amp;нтраст...</translation>
    </message>
    <message>
        <source>Check the contrast of this color with another, with the nearest colors that pass.</source>
        <translation>Проверить контраст этого цвета с другим и ближайшие цвета, которые проходят.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>О&amp;чистить</translation>
    </message>
    <message>
        <source>Forget the colors of the history.</source>
        <translation>Забыть цвета из истории.</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Save the history as a GIMP palette or as CSS custom properties.</source>
        <translation>Сохранить историю как палитру GIMP или как пользовательские свойства CSS.</translation>
    </message>
    <message>
        <source>The colors copied or picked last, newest first: a click or Enter makes one the color.</source>
        <translation>Последние скопированные или выбранные цвета, новые сверху: щелчок или Enter делает цвет текущим.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>The history was not saved.
%1: %2</source>
        <translation>История не сохранена.
%1: %2</translation>
    </message>
    <message>
        <source>Color swatch</source>
        <translation>Образец цвета</translation>
    </message>
</context>
<context>
    <name>tintwell::Form2</name>
    <message>
        <source>AA large text only</source>
        <translation>AA только крупный</translation>
    </message>
    <message>
        <source>fails</source>
        <translation>не проходит</translation>
    </message>
    <message>
        <source>The page sets no active-link color, so browsers show their own, #FF0000.</source>
        <translation>Страница не задаёт цвет активной ссылки, поэтому браузеры показывают свой, #FF0000.</translation>
    </message>
    <message>
        <source>Simple Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Линк</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Посещена</translation>
    </message>
    <message>
        <source>Page title:</source>
        <translation>Заголовок:</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Заголовок страницы</translation>
    </message>
    <message>
        <source>Contrast with the background</source>
        <translation>Контраст с фоном</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Ссылка:</translation>
    </message>
    <message>
        <source>Visited link:</source>
        <translation>Посещ.:</translation>
    </message>
    <message>
        <source>Active link:</source>
        <translation>Активная:</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>Color Wizard</source>
        <translation>Мастер цветов</translation>
    </message>
    <message>
        <source>Contrast ratio of the text color with the background</source>
        <translation>Контрастность цвета текста относительно фона</translation>
    </message>
    <message>
        <source>Contrast ratio of the link color with the background</source>
        <translation>Контрастность цвета ссылок относительно фона</translation>
    </message>
    <message>
        <source>Contrast ratio of the visited link color with the background</source>
        <translation>Контрастность цвета посещённых ссылок относительно фона</translation>
    </message>
    <message>
        <source>Contrast ratio of the active link color with the background</source>
        <translation>Контрастность цвета активных ссылок относительно фона</translation>
    </message>
    <message>
        <source>WCAG grade of the text color</source>
        <translation>Уровень WCAG для цвета текста</translation>
    </message>
    <message>
        <source>WCAG grade of the link color</source>
        <translation>Уровень WCAG для цвета ссылок</translation>
    </message>
    <message>
        <source>WCAG grade of the visited link color</source>
        <translation>Уровень WCAG для цвета посещённых ссылок</translation>
    </message>
    <message>
        <source>WCAG grade of the active link color</source>
        <translation>Уровень WCAG для цвета активных ссылок</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Copy to clipboard</source>
        <translation>&amp;Копировать в буфер обмена</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>&amp;Цвет</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Текст</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Ссылка</translation>
    </message>
    <message>
        <source>&amp;Visited link</source>
        <translation>&amp;Посещённая ссылка</translation>
    </message>
    <message>
        <source>The page was not saved.
%1: %2</source>
        <translation>Страница не сохранена.
%1: %2</translation>
    </message>
    <message>
        <source>Nearest colors that pass</source>
        <translation>Ближайшие проходящие цвета</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>Уже %1</translation>
    </message>
    <message>
        <source>No %1 color</source>
        <translation>Нет цвета %1</translation>
    </message>
    <message>
        <source>The nearest color of the same hue (lightness moved in OKLCH) that reaches the grade; Alt and its number use it.</source>
        <translation>Ближайший цвет того же оттенка (светлота сдвинута в OKLCH), достигающий уровня; Alt и его номер применяют его.</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Предпросмотр страницы</translation>
    </message>
    <message>
        <source>Text contrast</source>
        <translation>Контраст текста</translation>
    </message>
    <message>
        <source>Link contrast</source>
        <translation>Контраст ссылок</translation>
    </message>
    <message>
        <source>Visited link contrast</source>
        <translation>Контраст посещённых ссылок</translation>
    </message>
    <message>
        <source>Active link contrast</source>
        <translation>Контраст активных ссылок</translation>
    </message>
</context>
<context>
    <name>tintwell::PickOverlay</name>
    <message>
        <source>Pick from screen</source>
        <translation>Взять с экрана</translation>
    </message>
    <message>
        <source>Click a pixel, or move with the arrow keys and press Enter, to take its color; Escape cancels.</source>
        <translation>Щёлкните по пикселю или выберите его стрелками и нажмите Enter, чтобы взять его цвет; Esc — отмена.</translation>
    </message>
    <message>
        <source>Pick from screen: %1</source>
        <translation>Взять с экрана: %1</translation>
    </message>
    <message>
        <source>Color under the cross-hair</source>
        <translation>Цвет под перекрестием</translation>
    </message>
</context>
<context>
    <name>tintwell::PictureBox</name>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Move the pick point with the arrow keys (Shift: ten pixels) and press Enter to take its color.</source>
        <translation>Перемещайте точку выбора стрелками (Shift — на десять пикселей) и нажмите Enter, чтобы взять её цвет.</translation>
    </message>
</context>
<context>
    <name>tintwell::frmContrast</name>
    <message>
        <source>&amp;Text color:</source>
        <translation>Цвет &amp;текста:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the text color in the color dialog</source>
        <translation>Выбрать цвет текста в диалоге выбора цвета</translation>
    </message>
    <message>
        <source>Choose the text color</source>
        <translation>Выбрать цвет текста</translation>
    </message>
    <message>
        <source>&amp;Background:</source>
        <translation>&amp;Фон:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Choose the background color in the color dialog</source>
        <translation>Выбрать цвет фона в диалоге выбора цвета</translation>
    </message>
    <message>
        <source>Choose the background color</source>
        <translation>Выбрать цвет фона</translation>
    </message>
    <message>
        <source>The quick brown fox</source>
        <translation>Съешь ещё булок</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AA (4.5:1)</source>
        <translation>Взять ближайший цвет текста того же оттенка, достигающий AA (4.5:1)</translation>
    </message>
    <message>
        <source>Use the nearest text color of the same hue that reaches AAA (7:1)</source>
        <translation>Взять ближайший цвет текста того же оттенка, достигающий AAA (7:1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Type two codes such as #3366CC.</source>
        <translation>Введите два кода, например #3366CC.</translation>
    </message>
    <message>
        <source>&amp;Use for AA</source>
        <translation>&amp;Взять для AA</translation>
    </message>
    <message>
        <source>U&amp;se for AAA</source>
        <translation>Вз&amp;ять для AAA</translation>
    </message>
    <message>
        <source>%1 reached</source>
        <translation>Уже %1</translation>
    </message>
    <message>
        <source>No color reaches %1</source>
        <translation>%1 недостижим</translation>
    </message>
    <message>
        <source>&amp;Use %1 for AA</source>
        <translation>&amp;Взять %1 для AA</translation>
    </message>
    <message>
        <source>U&amp;se %1 for AAA</source>
        <translation>Вз&amp;ять %1 для AAA</translation>
    </message>
    <message>
        <source>Contrast ratio</source>
        <translation>Контрастность</translation>
    </message>
</context>
<context>
    <name>tintwell::frmGetFromFile</name>
    <message>
        <source>Get color from a picture</source>
        <translation>Цвет из изображения</translation>
    </message>
    <message>
        <source> (incomplete picture)</source>
        <translation> (изображение неполное)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is not a picture in a format this program reads (BMP, GIF, JPEG, PNG, WebP, SVG)</source>
        <translation>это не изображение в формате, который читает программа (BMP, GIF, JPEG, PNG, WebP, SVG)</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels, more than %3 million</source>
        <translation>изображение слишком велико: %1 x %2 пикселей, больше %3 млн</translation>
    </message>
    <message>
        <source>the picture is cut short</source>
        <translation>изображение обрезано</translation>
    </message>
    <message>
        <source>the picture is damaged (%1)</source>
        <translation>изображение повреждено (%1)</translation>
    </message>
    <message>
        <source>Scroll the picture up and down</source>
        <translation>Прокрутка изображения вверх и вниз</translation>
    </message>
    <message>
        <source>Scroll the picture left and right</source>
        <translation>Прокрутка изображения влево и вправо</translation>
    </message>
    <message>
        <source>Tintwell</source>
        <translation>Tintwell</translation>
    </message>
    <message>
        <source>&amp;Open a file...</source>
        <translation>&amp;Открыть файл...</translation>
    </message>
    <message>
        <source>&amp;Paste from clipboard</source>
        <translation>&amp;Вставить из буфера обмена</translation>
    </message>
    <message>
        <source>Press PrintScreen to take a screenshot, then press &quot;Paste from clipboard&quot;.</source>
        <translation>Нажмите PrintScreen, чтобы сделать снимок экрана, затем «Вставить из буфера обмена».</translation>
    </message>
    <message>
        <source>When you move your mouse over the picture, the color under cursor is displayed in the title bar.</source>
        <translation>Когда вы ведёте мышью по изображению, цвет под курсором показывается в заголовке окна.</translation>
    </message>
    <message>
        <source>Click your mouse to select this color and close this window.</source>
        <translation>Щёлкните, чтобы выбрать этот цвет и закрыть окно.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>The picture could not be opened.
%1: %2</source>
        <translation>Не удалось открыть изображение.
%1: %2</translation>
    </message>
    <message>
        <source>Bitmaps, JPEGs and GIFs |*.bmp;*.gif;*.jpg;*.jpeg|PNG pictures (*.png)|*.png|WebP pictures (*.webp)|*.webp|SVG pictures (*.svg)|*.svg|All files (*.*)|*.*</source>
        <translation>Точечные рисунки, JPEG и GIF |*.bmp;*.gif;*.jpg;*.jpeg|Изображения PNG (*.png)|*.png|Изображения WebP (*.webp)|*.webp|Изображения SVG (*.svg)|*.svg|Все файлы (*.*)|*.*</translation>
    </message>
</context>
</TS>
