<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Недопустимое значение радиуса</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex, версия 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Лаборатория динамики вращения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>О программе Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Имя ученика</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Справка</translation>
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
        <translation>время, с</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Задайте R ползунком</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, м</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Набор грузов</translation>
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
        <translation>Общая масса грузов, кг</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Выбор шкива</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Малый</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Большой</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Новый опыт</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Маятник Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;О программе Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Изображение установки</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Правый щелчок или Shift+F10: меню окна с лабораторным журналом (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>Student:</source>
        <translation>Ученик:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Класс:</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Имя ученика</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Ученик:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>&amp;Класс:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>На первой странице отчёта, под заголовком</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
</TS>
