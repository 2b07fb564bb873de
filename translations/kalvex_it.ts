<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Valore del raggio non corretto</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex versione 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Laboratorio di dinamica rotazionale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>Informazioni su Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Inserire un numero compreso tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nome dello studente</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>CKalvexDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Closes the laboratory, as the close box does.</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>AVVIO</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, cm</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>ARRESTO</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>tempo, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Regolare R con il cursore</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Serie di pesi</translation>
    </message>
    <message>
        <source>20 grams</source>
        <extracomment>A slotted weight of 20 g hung on the thread.</extracomment>
        <translation>20 g</translation>
    </message>
    <message>
        <source>30 grams</source>
        <translation>30 g</translation>
    </message>
    <message>
        <source>40 grams</source>
        <translation>40 g</translation>
    </message>
    <message>
        <source>50 grams</source>
        <translation>50 g</translation>
    </message>
    <message>
        <source>60 grams</source>
        <translation>60 g</translation>
    </message>
    <message>
        <source>General cargoes massa, kg</source>
        <extracomment>Above the field of the total mass of the weights on the thread, in kilograms.</extracomment>
        <translation>Massa totale dei pesi, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Scelta della puleggia</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Nuovo esperimento</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Pendolo Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;Informazioni su Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Immagine dell&apos;apparato</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Clic destro o Maiusc+F10: il menu della finestra, con il quaderno di laboratorio (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>Student:</source>
        <translation>Studente:</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe:</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nome dello studente</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>&amp;Studente:</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>Cl&amp;asse:</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>Nella prima pagina della relazione, sotto il titolo</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
</TS>
