<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Неприпустиме значення радіуса</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex, версія 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Лабораторія динаміки обертання</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Про програму Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Введіть число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введіть число від %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>Видалити дослід %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>Видалити %n дослід</numerusform>
            <numerusform>Видалити %n досліди</numerusform>
            <numerusform>Видалити %n дослідів</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>Примітка до досліду %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>Виключити дослід %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>Повернути дослід %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>Новий журнал</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>Відкрити %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Ім&apos;я учня</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Клас</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Зберегти &amp;звіт у PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Зберегти звіт про лабораторну роботу: налаштування, таблиці дослідів і серій, графіки з апроксимувальними прямими та формули — як документ PDF</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Зберегти &amp;графік як...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Зберегти показаний графік як зображення PNG розміром %1 x %2 пікселів або як рисунок SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Копіювати гр&amp;афік</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Копіювати показаний графік як зображення</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Зберегти звіт про лабораторну роботу в PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Документи PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Звіт про лабораторну роботу</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Запис звіту про лабораторну роботу в %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Звіт</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Зображення PNG (*.png);;Рисунки SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1 не вдалося записати в %2:
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Лабораторні журнали (*.kalvex.csv);;Файли CSV (*.csv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Новий журнал</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Почати порожній журнал, що зберігатиметься в теці даних; файл, у якому зберігається цей журнал, залишиться без змін (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>Ві&amp;дкрити журнал...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Відтепер працювати з файлом журналу замість цього журналу (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>Нещодавні &amp;журнали</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Журнали, які ви нещодавно відкривали або зберігали</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Зберегти журнал &amp;як...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Зберегти журнал у власний файл і відтепер працювати з цим файлом: кожна зміна зберігається в ньому (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Журнал із теки даних не вдалося прочитати (%1); його відкладено без змін як %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Журнал із теки даних %1 не вдалося прочитати (%2); його залишено без змін.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Журнал %1 не вдалося прочитати (%2); його залишено без змін, а натомість повернувся журнал із теки даних.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Досліди, що були в журналі з теки даних і яких немає в жодному вашому файлі, відкладено без змін як %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Цей журнал прочитано з %1, але він там не зберігається: %2. Його зміни й нові досліди є лише в пам’яті; збережіть їх командою «Зберегти журнал як...», перш ніж закривати.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Цей журнал не зберігається: %1. Його досліди є лише в пам’яті; збережіть їх командою «Зберегти журнал як...», перш ніж закривати.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Журнал не вдалося зберегти в %1: %2. Його досліди в безпеці в пам’яті, доки працює програма, і кожна зміна пробує зберегти знову; «Зберегти журнал як...» запише їх в інше місце.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>Відновлено 1 дослід із %1, збережений %2 о %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>Відновлено %n дослід із %1, збережений %2 о %3.</numerusform>
            <numerusform>Відновлено %n досліди з %1, збережені %2 о %3.</numerusform>
            <numerusform>Відновлено %n дослідів із %1, збережених %2 о %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>Відновлено 1 дослід із журналу в теці даних станом на %1 о %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>Відновлено %n дослід із журналу в теці даних станом на %1 о %2.</numerusform>
            <numerusform>Відновлено %n досліди з журналу в теці даних станом на %1 о %2.</numerusform>
            <numerusform>Відновлено %n дослідів із журналу в теці даних станом на %1 о %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>Відновлено 1 дослід.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>Відновлено %n дослід.</numerusform>
            <numerusform>Відновлено %n досліди.</numerusform>
            <numerusform>Відновлено %n дослідів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Почати новий, порожній журнал? 1 дослід цього журналу не збережено в жодному вашому файлі: журнал у теці даних буде очищено («Скасувати» поверне його, доки працює лабораторія).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Почати новий, порожній журнал? %n дослід цього журналу не збережено в жодному вашому файлі: журнал у теці даних буде очищено («Скасувати» поверне його, доки працює лабораторія).</numerusform>
            <numerusform>Почати новий, порожній журнал? %n досліди цього журналу не збережено в жодному вашому файлі: журнал у теці даних буде очищено («Скасувати» поверне їх, доки працює лабораторія).</numerusform>
            <numerusform>Почати новий, порожній журнал? %n дослідів цього журналу не збережено в жодному вашому файлі: журнал у теці даних буде очищено («Скасувати» поверне їх, доки працює лабораторія).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Відкрити лабораторний журнал</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Журнал не вдалося відкрити з %1:
%2

Нічого не завантажено; журнал залишився таким, як був.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Ще не відкрито й не збережено жодного журналу</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Зберегти журнал як</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Журнал не вдалося зберегти як %1:
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Зберегти 1 дослід у файл, перш ніж лабораторія закриється?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Зберегти %n дослід у файл, перш ніж лабораторія закриється?</numerusform>
            <numerusform>Зберегти %n досліди у файл, перш ніж лабораторія закриється?</numerusform>
            <numerusform>Зберегти %n дослідів у файл, перш ніж лабораторія закриється?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Зберегти в теці даних не вдалося: %1. Якщо натиснути «Відкинути», незбережене буде втрачено.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не знайдено.
Перевірте, чи правильно вказано ім’я файлу.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
Теки %2 не існує.
Виберіть наявну теку.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Лабораторний &amp;журнал...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Лабораторний журнал</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Зберегти...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Відкинути</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>не зберігається</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>журнал у теці даних</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Лабораторний журнал - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Обробляти час, показаний у момент натискання СТОП</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Фотодатчик</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Обробляти момент, коли вантаж уперше досяг мітки висоти</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Час для обробки:</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>Примітку не збережено: з нею примітки журналу разом перевищили б межу в %1 символів.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Досліди</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Серії повторів</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Графіки</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>&amp;Експорт у CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Зберегти таблицю дослідів у файл CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Копіювати таблицю дослідів як текст із табуляціями (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>Про програму та &amp;ліцензія</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>Версія і ліцензія програми, у посібнику</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>&amp;Видалити вибрані рядки</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Вилучити вибрані досліди з журналу (Delete)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>Виклю&amp;чити...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Виключити вибрані досліди з обробки із зазначеної вами причини</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Знову зарахувати вибрані досліди: виключені вами і зупинені до того, як вантаж досяг мітки</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Скасувати останню зміну (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>Пов&amp;торити</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Знову виконати скасовану зміну (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Дослідів ще немає: кожне натискання СТОП у лабораторії додає один.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Дослідів ще немає</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 дослід, зараховано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n дослід, зараховано: %1</numerusform>
            <numerusform>%n досліди, зараховано: %1</numerusform>
            <numerusform>%n дослідів, зараховано: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>лише в пам’яті, не зберігається</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>останню зміну не збережено (див. вище)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>кожна зміна зберігається в %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>змінено після останнього експорту</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>експортовано</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>зберігається в теці даних, а не у вашому файлі</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>зберігається в теці даних</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Скасувати: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Повторити: %1 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, десяткова крапка (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV для електронних таблиць із десятковою комою, крапка з комою (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Експортувати журнал у CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Журнал не вдалося записати в %1:
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Чому дослід %1 виключається з обробки?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Чому цей %n дослід виключається з обробки?</numerusform>
            <numerusform>Чому ці %n досліди виключаються з обробки?</numerusform>
            <numerusform>Чому ці %n дослідів виключаються з обробки?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>Причину не збережено: з нею примітки й причини журналу разом перевищили б межу в %1 символів.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>Секундо&amp;мір</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>Показати &amp;обчислення</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>ПУСК</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, см</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>час, с</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Задайте R повзунком</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, м</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Набір вантажів</translation>
    </message>
    <message>
        <source>20 grams</source>
        <extracomment>A slotted weight of 20 g hung on the thread.</extracomment>
        <translation>20 г</translation>
    </message>
    <message>
        <source>30 grams</source>
        <translation>30 г</translation>
    </message>
    <message>
        <source>40 grams</source>
        <translation>40 г</translation>
    </message>
    <message>
        <source>50 grams</source>
        <translation>50 г</translation>
    </message>
    <message>
        <source>60 grams</source>
        <translation>60 г</translation>
    </message>
    <message>
        <source>General cargoes massa, kg</source>
        <extracomment>Above the field of the total mass of the weights on the thread, in kilograms.</extracomment>
        <translation>Загальна маса вантажів, кг</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Вибір шківа</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Великий</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Новий дослід</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Маятник Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;Про програму Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Зображення установки</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Клацання правою кнопкою або Shift+F10: меню вікна з лабораторним журналом (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>часи секундоміра, зчитані в момент натискання СТОП (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>часи фотодатчика, коли вантаж уперше досяг мітки висоти (фотодатчик t)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 дослід</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Звіт про лабораторну роботу: момент інерції хрестоподібного маятника</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Маятник Kalvex, складено %1 о %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1, з них зараховано %2; %3. Для обробки взято %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>Установка: g = %1 m/s², чотири тягарці на стрижнях разом 4·m0 = %2 kg, хрестовина без них I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>розкид секундоміра відносно фотодатчика за %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>типовий розкид зупинки на око, доки дослідів з обома часами менше ніж %1</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Біля кожного виміряного числа стоїть ± його стандартна невизначеність u, а біля величин, обчислених із нього, — ± невизначеність, знайдена перенесенням у першому порядку (розділ 6). u(h) = %1 m: мітку ставлять за цілими сантиметрами. u(t) = %2 s для часу секундоміра, %3. u(t) = %4 s для часу фотодатчика: крок моделі 10 ms / √12; датчик у середньому запізнюється на %5 s, що тут зазначено, але не віднято. m, r, R, g, 4·m0 та I0 точні. Значення «узгоджується» з теорією в межах %6 u від неї і «розходиться» далі.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. Налаштування кожної серії</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Серій немає: жоден дослід не зараховано для обробки.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Серія об’єднує зараховані досліди з однаковими масою вантажу m, радіусом шківа r, відстанню R тягарців на стрижнях і висотою h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>серія</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Досліди</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Кожен дослід, завершений натисканням СТОП, у порядку запису. Дослід зараховується, якщо він почався зі стану спокою біля позначки 0 і дорогою нічого не змінювали; інші показано сірим, із причиною, і вони не входять до серій і графіків.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Показання кожного досліду мають однакові стандартні невизначеності: u(h) = %1 m, u(t) = %2 s для секундоміра і %3 s для фотодатчика.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Величини, обчислені з кожного досліду</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>Кількість дослідів у журналі: %1; ці таблиці містять останні %2, досліди з %3 по %4, і пропускають перші %5. Файл CSV журналу («Експорт у CSV...») містить кожен дослід, а серії та графіки нижче охоплюють кожен зарахований дослід.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Примітка, довша за %1 символів, показує свої перші символи й довжину; журнал і його файл CSV зберігають її повністю.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Кількість серій, які утворюють досліди журналу: %1; ці таблиці містять перші %2 і пропускають %3, які є в таблиці серій повторів у вікні журналу; графіки охоплюють кожну серію.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Серії: середні значення й відхилення</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Серій немає.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>Середній час кожної серії ± його стандартна невизначеність і вибіркове стандартне відхилення її часів, а також величини, обчислені за середнім часом, ± їхні невизначеності.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Величини, обчислені за середнім часом кожної серії</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. Секундомір порівняно з фотодатчиком</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>Затримка досліду — це його час за секундоміром мінус час за фотодатчиком. Її розкид — це u(t) кожного часу секундоміра, і середнє серії його зменшує. Її середнє — систематична похибка, якої не усуває жоден повтор: пізня зупинка робить t більшим, a меншим, а I більшим — приблизно на 2 × затримка / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Для цієї обробки взято часи фотодатчика, на які затримка не впливає.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Якби обробка брала часи секундоміра, затримка змінила б I на %1 % для серії з найкоротшим середнім часом (%2 s) і на %3 % для серії з найдовшим (%4 s): найбільше потерпають короткі падіння, що піднімає вільний член залежності I від R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Графіки</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Кожна точка — це серія з планками похибок ± її стандартна невизначеність (планка, менша за точку, ховається за нею; на графіку ε від M — один похилий відрізок, бо обидві величини походять від одного a). Точки серій з однаковими налаштуваннями, які графік тримає сталими, утворюють лінію, а пряму, проведену через них зваженим методом найменших квадратів (кожна точка з вагою 1 / u²), намальовано від 0 до останньої точки. Під кожним графіком: кутовий коефіцієнт і вільний член ± їхні стандартні невизначеності, чи лежить теорія в межах 2 u від них, і χ² на ступінь вільності.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Формули</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;середнє t&lt;/b&gt; серії з n дослідів: (t1 + … + tn) / n; її &lt;b&gt;ст. відх. t&lt;/b&gt;: s = √(Σ (ti − середнє t)² / (n − 1)), починаючи з 2 дослідів; її &lt;b&gt;u(середнє t)&lt;/b&gt;: √((s² + u(t)²) / n) для секундоміра, у якого u(t) змінюється від досліду до досліду, і √(s² / n + u(t)²) для фотодатчика, крок якого однаковий в усіх повторах. Обчислені величини серії знаходять за її середнім часом.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Апроксимувальна пряма&lt;/b&gt; y = k · x + b (k — кутовий коефіцієнт, b — вільний член) через n точок, кожна з вагою w = 1 / u², u² = u(y)² + k² · u(x)² − 2 · k · ρ · u(x) · u(y) (ρ = −1 для ε і M, які походять від одного a; інакше 0); k знаходять ітераціями: зі зваженими середніми x̄ та ȳ k = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², b = ȳ − k · x̄; u(k) = 1 / √(Σ w (x − x̄)²), u(b) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − b − k · x)² / (n − 2), починаючи з 3 точок.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Порівняння з теорією&lt;/b&gt;: (значення − теорія) / u, де u — стандартна невизначеність значення: воно узгоджується в межах 2 u і розходиться далі.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Звіт про лабораторну роботу, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Учень:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Клас:</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n дослід</numerusform>
            <numerusform>%n досліди</numerusform>
            <numerusform>%n дослідів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n серія</numerusform>
            <numerusform>%n серії</numerusform>
            <numerusform>%n серій</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Примітка містить не більше %1 символів</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>Графік показує %1 з %2 ліній — спершу ті, що мають апроксимацію.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Лінія з понад %1 точок показує %1 з них, рівномірно розподілених; її апроксимацію побудовано за всіма.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Одна точка, лінії немає: %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Точки надто близькі за %1, щоб провести лінію: %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Графік із лабораторного журналу маятника Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Графік зберігається як зображення PNG (.png) або рисунок SVG (.svg): дайте імені одне з цих закінчень.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Апроксимувальні прямі</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>без зважування: одна з точок не має невизначеності</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>стандартні похибки — починаючи з 3 точок</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν — починаючи з 3 точок</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>кутовий коефіцієнт %1 kg, %2; вільний член %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>кутовий коефіцієнт 1/I = %1 1/(kg·m²), %2, отже I = %3 kg·m²; вільний член %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I теор.</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>кутовий коефіцієнт a/2 = %1 m/s², %2, отже a = %3 m/s²; вільний член %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 теор.</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I від R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε від M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h від t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Замало точок для цього графіка. Кожна точка — це серія зарахованих дослідів з однаковими m, r, R і h; для лінії потрібні щонайменше дві точки з різними R за однакових m, r і h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Замало точок для цього графіка. Кожна точка — це серія зарахованих дослідів з однаковими m, r, R і h; для лінії потрібні щонайменше дві точки з різними моментами сили (інший вантаж або шків) за однакового R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Замало точок для цього графіка. Кожна точка — це серія зарахованих дослідів з однаковими m, r, R і h; для лінії потрібні щонайменше дві точки з різними висотами за однакових m, r і R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Ваша затримка — це t − фотодатчик t кожного зарахованого досліду, у якому є обидва часи. Її середнє — систематична похибка: вона робить кожен час секундоміра більшим, a меншим, а I більшим. Її розкид — це u(t) одного часу секундоміра. У посібнику (F1) пояснено і те, і інше.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>Звіт не розміщено на жодній сторінці.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>Засіб запису PDF не запустився.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>Засіб запису PDF не почав сторінку %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>Засіб запису PDF не завершив документ.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (усього %n символ)</numerusform>
            <numerusform>… (усього %n символи)</numerusform>
            <numerusform>… (усього %n символів)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n дослід)</numerusform>
            <numerusform>… (%n досліди)</numerusform>
            <numerusform>… (%n дослідів)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>зараховано, не досяг мітки</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>зараховано</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>виключено: %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>не досяг мітки</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>Ім’я містить розрив рядка, табуляцію або інший керівний символ, яких в імені файлу не має бути.

Введіть ім’я ще раз.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>Ім’я «%1» містить подвійні лапки (&quot;), через які діалог файлів сприйняв би його як список імен і зберіг би файл під іншим ім’ям.

Виберіть ім’я без них.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>«%1» — це шаблон імен (* і ? позначають будь-які літери), а не ім’я файлу.

Введіть саме ім’я файлу.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Ім&apos;я учня</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Клас</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Учень:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>&amp;Клас:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>На першій сторінці звіту, під заголовком</translation>
    </message>
</context>
<context>
    <name>CTableCells</name>
    <message>
        <source>a (m/s²)</source>
        <translation>a (m/s²)</translation>
    </message>
    <message>
        <source>Acceleration of the cargo: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>Прискорення вантажу: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>За середнім часом: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Кутове прискорення хрестовини: ε = a / r, ± u(ε) = u(a) / r</translation>
    </message>
    <message>
        <source>ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>ε = a / r, ± u(ε) = u(a) / r</translation>
    </message>
    <message>
        <source>M (N·m)</source>
        <translation>M (N·m)</translation>
    </message>
    <message>
        <source>Torque of the thread: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</source>
        <translation>Момент сили натягу нитки: M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
    </message>
    <message>
        <source>M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</source>
        <translation>M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
    </message>
    <message>
        <source>I (kg·m²)</source>
        <translation>I (kg·m²)</translation>
    </message>
    <message>
        <source>Moment of inertia from the run: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>Момент інерції за дослідом: I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I теор. (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I теор. = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², точно</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>відхилення (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I теор.) / I теор. · 100, ± u(I) / I теор. · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I теор.) / u(I): I узгоджується з теорією в межах 2 u і розходиться далі</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I і теорія</translation>
    </message>
    <message>
        <source>run</source>
        <translation>дослід</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>Номер досліду в порядку запису</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Маса вантажу на нитці</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Радіус ступені шківа, на яку намотано нитку</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Відстань тягарців на стрижнях від осі</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Висота падіння; порожньо, якщо не прийнято висоту до {hmax} cm; ± u(h), пів сантиметра</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>Секундомір у момент СТОП; ± u(t) — розкид вашого секундоміра відносно фотодатчика (за 3 зарахованими дослідами з обома часами; до того 0,07 s, як у типової реакції)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>фотодатчик t (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Коли вантаж, що падає, уперше досяг мітки висоти; ± u(t) = 10 ms / √12 для кроків 10 ms, які він відлічує (у середньому запізнюється на 5 ms, не віднято)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>зарахування</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Чи зараховано дослід для обробки, а якщо ні, то чому</translation>
    </message>
    <message>
        <source>note</source>
        <translation>примітка</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Ваше власне зауваження до досліду: двічі клацніть, щоб редагувати</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>досліди</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Досліди серії: зараховані досліди з однаковими m, r, R і h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Кількість дослідів у серії</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Висота падіння, ± u(h), пів сантиметра: одна мітка для всіх повторів</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>середнє t (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Середнє часів дослідів за вибраним вище джерелом часу; ± u(t) = √((s² + u²) / n + u0²): розкид дослідів s і те, що в їхніх власних u(t) змінюється від досліду до досліду (ваша реакція), зменшені n повторами, і те, що не змінюється (крок фотодатчика, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>ст. відх. t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Вибіркове стандартне відхилення часів дослідів (n − 1); починаючи з 2 дослідів</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>узгоджується (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>розходиться (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 лежить у межах %2 u (апроксимація: %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 лежить за межами %2 u (апроксимація: %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>доки дослідів з обома часами менше ніж %1, u(t) часу секундоміра дорівнює %2 — типовому розкиду зупинки на око.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Ваш секундомір порівняно з фотодатчиком: поки жоден зарахований дослід не має обох часів; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Ваш секундомір порівняно з фотодатчиком: у середньому раніше на %1 s за 1 дослідом</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Ваш секундомір порівняно з фотодатчиком: у середньому раніше на %1 s за %n дослідом</numerusform>
            <numerusform>Ваш секундомір порівняно з фотодатчиком: у середньому раніше на %1 s за %n дослідами</numerusform>
            <numerusform>Ваш секундомір порівняно з фотодатчиком: у середньому раніше на %1 s за %n дослідами</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Ваш секундомір порівняно з фотодатчиком: у середньому пізніше на %1 s за 1 дослідом</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Ваш секундомір порівняно з фотодатчиком: у середньому пізніше на %1 s за %n дослідом</numerusform>
            <numerusform>Ваш секундомір порівняно з фотодатчиком: у середньому пізніше на %1 s за %n дослідами</numerusform>
            <numerusform>Ваш секундомір порівняно з фотодатчиком: у середньому пізніше на %1 s за %n дослідами</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, стандартне відхилення %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>; отже, u(t) часу секундоміра дорівнює %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Для %1 не встановлено довідки.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>немає вантажу</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>вантаж змінено під час досліду</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>перезапуск під час досліду</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>продовжений дослід</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>не досяг мітки</translation>
    </message>
</context>
</TS>
