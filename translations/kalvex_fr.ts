<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AfxMessageBox</name>
    <message>
        <source>Non correct radius value</source>
        <translation>Valeur du rayon incorrecte</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Kalvex Version 1.0</source>
        <translation>Kalvex version 1.0</translation>
    </message>
    <message>
        <source>Rotational dynamics lab</source>
        <extracomment>What the program is, under its name and version.</extracomment>
        <translation>Laboratoire de dynamique de rotation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Kalvex</source>
        <extracomment>The About box&apos;s title.</extracomment>
        <translation>À propos de Kalvex</translation>
    </message>
</context>
<context>
    <name>CDataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>CJournalEdits</name>
    <message>
        <source>Delete run %1</source>
        <translation>Supprimer l&apos;essai %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n runs</source>
        <translation>
            <numerusform>Supprimer %n essai</numerusform>
            <numerusform>Supprimer %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Note on run %1</source>
        <translation>Note sur l&apos;essai %1</translation>
    </message>
    <message>
        <source>Leave out run %1</source>
        <translation>Écarter l&apos;essai %1</translation>
    </message>
    <message>
        <source>Take back run %1</source>
        <translation>Reprendre l&apos;essai %1</translation>
    </message>
    <message>
        <source>New journal</source>
        <translation>Nouveau journal</translation>
    </message>
    <message>
        <source>Open %1</source>
        <extracomment>A step that Undo takes back: the journal&apos;s file %1 opened.</extracomment>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>CJournalExports</name>
    <message>
        <source>Save &amp;report as PDF...</source>
        <translation>Enregistrer le &amp;rapport en PDF...</translation>
    </message>
    <message>
        <source>Save the lab report: the set-ups, the tables of runs and series, the plots with their fits and the formulas, as a PDF document</source>
        <translation>Enregistrer le compte rendu : les montages, les tableaux des essais et des séries, les graphiques avec leurs ajustements et les formules, en document PDF</translation>
    </message>
    <message>
        <source>Save &amp;plot as...</source>
        <translation>Enregistrer le &amp;graphique sous...</translation>
    </message>
    <message>
        <source>Save the plot shown as a PNG image of %1 x %2 pixels or as an SVG drawing</source>
        <translation>Enregistrer le graphique affiché en image PNG de %1 x %2 pixels ou en dessin SVG</translation>
    </message>
    <message>
        <source>Copy plo&amp;t</source>
        <translation>Copier le graphi&amp;que</translation>
    </message>
    <message>
        <source>Copy the plot shown as an image</source>
        <translation>Copier le graphique affiché comme image</translation>
    </message>
    <message>
        <source>Save the lab report as PDF</source>
        <translation>Enregistrer le compte rendu en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Lab report</source>
        <translation>Compte rendu</translation>
    </message>
    <message>
        <source>Writing the lab report to %1...</source>
        <translation>Écriture du compte rendu dans %1...</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Le compte rendu</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG images (*.png);;SVG drawings (*.svg)</source>
        <translation>Images PNG (*.png);;Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>The plot</source>
        <translation>Le graphique</translation>
    </message>
    <message>
        <source>%1 could not be written to %2:
%3</source>
        <translation>%1 n&apos;a pas pu être écrit dans %2 :
%3</translation>
    </message>
</context>
<context>
    <name>CJournalFileBar</name>
    <message>
        <source>Lab journals (*.kalvex.csv);;CSV files (*.csv);;All files (*)</source>
        <extracomment>File dialog&apos;s filters: the patterns in parentheses stay as they are.</extracomment>
        <translation>Journaux de laboratoire (*.kalvex.csv);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;New journal</source>
        <translation>&amp;Nouveau journal</translation>
    </message>
    <message>
        <source>Start an empty journal, kept in the data folder; the file this one is on stays as it is (Ctrl+N)</source>
        <translation>Commencer un journal vide, tenu dans le dossier de données ; le fichier de ce journal reste tel quel (Ctrl+N)</translation>
    </message>
    <message>
        <source>&amp;Open journal...</source>
        <translation>&amp;Ouvrir un journal...</translation>
    </message>
    <message>
        <source>Work on a journal&apos;s file from now on, in place of this journal (Ctrl+O)</source>
        <translation>Travailler désormais sur le fichier d&apos;un journal, à la place de ce journal (Ctrl+O)</translation>
    </message>
    <message>
        <source>Recent &amp;journals</source>
        <translation>&amp;Journaux récents</translation>
    </message>
    <message>
        <source>The journals you opened or saved last</source>
        <translation>Les journaux que vous avez ouverts ou enregistrés en dernier</translation>
    </message>
    <message>
        <source>Sa&amp;ve journal as...</source>
        <translation>Enregistrer le journal &amp;sous...</translation>
    </message>
    <message>
        <source>Save the journal in a file of your own and work on that file from now on: every change is saved there (Ctrl+S)</source>
        <translation>Enregistrer le journal dans un fichier à vous et travailler désormais sur ce fichier : chaque modification y est enregistrée (Ctrl+S)</translation>
    </message>
    <message>
        <source>The kept journal could not be read (%1); it was set aside unchanged as %2.</source>
        <translation>Le journal tenu n&apos;a pas pu être lu (%1) ; il a été mis de côté sans changement sous %2.</translation>
    </message>
    <message>
        <source>The kept journal %1 could not be read (%2); it was left as it is.</source>
        <translation>Le journal tenu %1 n&apos;a pas pu être lu (%2) ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The journal %1 could not be read (%2); it was left as it is, and the kept journal came back instead.</source>
        <translation>Le journal %1 n&apos;a pas pu être lu (%2) ; il a été laissé tel quel, et le journal tenu est revenu à sa place.</translation>
    </message>
    <message>
        <source>The runs that the kept journal held, in no file of yours, were set aside unchanged as %1.</source>
        <translation>Les essais que contenait le journal tenu, dans aucun de vos fichiers, ont été mis de côté sans changement sous %1.</translation>
    </message>
    <message>
        <source>This journal is read from %1, not kept there: %2. Its changes and new runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Ce journal est lu depuis %1, sans y être tenu : %2. Ses modifications et nouveaux essais ne sont qu&apos;en mémoire ; enregistrez-les avec « Enregistrer le journal sous... » avant de fermer.</translation>
    </message>
    <message>
        <source>This journal is not kept: %1. Its runs are in memory only; save them with Save journal as... before closing.</source>
        <translation>Ce journal n&apos;est pas tenu : %1. Ses essais ne sont qu&apos;en mémoire ; enregistrez-les avec « Enregistrer le journal sous... » avant de fermer.</translation>
    </message>
    <message>
        <source>The journal could not be kept in %1: %2. Its runs are safe in memory while the program runs, and each change tries again; Save journal as... writes them elsewhere.</source>
        <translation>Le journal n&apos;a pas pu être tenu dans %1 : %2. Ses essais sont en sécurité en mémoire tant que le programme tourne, et chaque modification réessaie ; « Enregistrer le journal sous... » les écrit ailleurs.</translation>
    </message>
    <message>
        <source>1 run came back from %1 as saved on %2 at %3.</source>
        <extracomment>%1 the file, %2 the day, %3 the time of day.</extracomment>
        <translation>1 essai est revenu de %1, tel qu&apos;enregistré le %2 à %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from %1 as saved on %2 at %3.</source>
        <translation>
            <numerusform>%n essai est revenu de %1, tel qu&apos;enregistré le %2 à %3.</numerusform>
            <numerusform>%n essais sont revenus de %1, tels qu&apos;enregistrés le %2 à %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back from the journal as kept on %1 at %2.</source>
        <extracomment>The journal kept in the program&apos;s data folder; %1 the day, %2 the time of day.</extracomment>
        <translation>1 essai est revenu du journal tel qu&apos;il était tenu le %1 à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back from the journal as kept on %1 at %2.</source>
        <translation>
            <numerusform>%n essai est revenu du journal tel qu&apos;il était tenu le %1 à %2.</numerusform>
            <numerusform>%n essais sont revenus du journal tel qu&apos;il était tenu le %1 à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 run came back.</source>
        <translation>1 essai est revenu.</translation>
    </message>
    <message numerus="yes">
        <source>%n runs came back.</source>
        <translation>
            <numerusform>%n essai est revenu.</numerusform>
            <numerusform>%n essais sont revenus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Start a new, empty journal? The 1 run of this one is in no file of yours: the kept journal in the data folder is emptied (Undo brings it back while the laboratory runs).</source>
        <translation>Commencer un nouveau journal vide ? L&apos;essai de celui-ci n&apos;est dans aucun de vos fichiers : le journal tenu dans le dossier de données est vidé (Annuler le ramène tant que le laboratoire tourne).</translation>
    </message>
    <message numerus="yes">
        <source>Start a new, empty journal? The %n runs of this one are in no file of yours: the kept journal in the data folder is emptied (Undo brings them back while the laboratory runs).</source>
        <translation>
            <numerusform>Commencer un nouveau journal vide ? Le %n essai de celui-ci n&apos;est dans aucun de vos fichiers : le journal tenu dans le dossier de données est vidé (Annuler le ramène tant que le laboratoire tourne).</numerusform>
            <numerusform>Commencer un nouveau journal vide ? Les %n essais de celui-ci ne sont dans aucun de vos fichiers : le journal tenu dans le dossier de données est vidé (Annuler les ramène tant que le laboratoire tourne).</numerusform>
        </translation>
    </message>
    <message>
        <source>Open a lab journal</source>
        <translation>Ouvrir un journal de laboratoire</translation>
    </message>
    <message>
        <source>The journal could not be opened from %1:
%2

Nothing was loaded; the journal is as it was.</source>
        <translation>Le journal n&apos;a pas pu être ouvert depuis %1 :
%2

Rien n&apos;a été chargé ; le journal est tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>No journal opened or saved yet</source>
        <translation>Aucun journal ouvert ni enregistré pour l&apos;instant</translation>
    </message>
    <message>
        <source>Save the journal as</source>
        <translation>Enregistrer le journal sous</translation>
    </message>
    <message>
        <source>The journal could not be saved as %1:
%2</source>
        <translation>Le journal n&apos;a pas pu être enregistré sous %1 :
%2</translation>
    </message>
    <message>
        <source>Save the 1 run to a file before the laboratory closes?</source>
        <translation>Enregistrer l&apos;essai dans un fichier avant la fermeture du laboratoire ?</translation>
    </message>
    <message numerus="yes">
        <source>Save the %n runs to a file before the laboratory closes?</source>
        <translation>
            <numerusform>Enregistrer le %n essai dans un fichier avant la fermeture du laboratoire ?</numerusform>
            <numerusform>Enregistrer les %n essais dans un fichier avant la fermeture du laboratoire ?</numerusform>
        </translation>
    </message>
    <message>
        <source>They could not be kept in the data folder: %1. Discard loses them.</source>
        <translation>Ils n&apos;ont pas pu être tenus dans le dossier de données : %1. Abandonner les perd.</translation>
    </message>
</context>
<context>
    <name>CJournalFileDialog</name>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichier introuvable.
Veuillez vérifier que le nom de fichier est correct.</translation>
    </message>
    <message>
        <source>%1
The folder %2 does not exist.
Please choose a folder that does.</source>
        <translation>%1
Le dossier %2 n&apos;existe pas.
Veuillez choisir un dossier existant.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>CJournalLink</name>
    <message>
        <source>Lab &amp;journal...</source>
        <extracomment>The laboratory&apos;s window menu entry that shows the lab journal&apos;s window; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Journal de laboratoire...</translation>
    </message>
</context>
<context>
    <name>CJournalPrompts</name>
    <message>
        <source>Lab journal</source>
        <translation>Journal de laboratoire</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>CJournalWindow</name>
    <message>
        <source>not kept</source>
        <extracomment>In the window&apos;s title, in place of a file&apos;s name.</extracomment>
        <translation>non tenu</translation>
    </message>
    <message>
        <source>kept journal</source>
        <translation>journal tenu</translation>
    </message>
    <message>
        <source>Lab journal - %1</source>
        <extracomment>The window&apos;s title; %1 the journal&apos;s file name.</extracomment>
        <translation>Journal de laboratoire - %1</translation>
    </message>
    <message>
        <source>Analyse the time shown when STOP was pressed</source>
        <translation>Analyser le temps affiché à l&apos;appui sur STOP</translation>
    </message>
    <message>
        <source>Light &amp;gate</source>
        <translation>&amp;Barrière lumineuse</translation>
    </message>
    <message>
        <source>Analyse the time at which the cargo first reached the height marker</source>
        <translation>Analyser l&apos;instant où la charge a atteint pour la première fois le repère de hauteur</translation>
    </message>
    <message>
        <source>Time for the analysis:</source>
        <translation>Temps pour l&apos;analyse :</translation>
    </message>
    <message>
        <source>The note was not kept: with it the journal&apos;s notes would hold more than the %1 characters that they can hold in all.</source>
        <translation>La note n&apos;a pas été gardée : avec elle, les notes du journal dépasseraient les %1 caractères qu&apos;elles peuvent contenir en tout.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Essais</translation>
    </message>
    <message>
        <source>Series of repeats</source>
        <translation>Séries de répétitions</translation>
    </message>
    <message>
        <source>Plots</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>E&amp;xport CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Save the table of runs as a CSV file</source>
        <translation>Enregistrer le tableau des essais dans un fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the table of runs as tab-separated text (Ctrl+C)</source>
        <translation>Copier le tableau des essais en texte séparé par des tabulations (Ctrl+C)</translation>
    </message>
    <message>
        <source>About and l&amp;icence</source>
        <translation>À propos et l&amp;icence</translation>
    </message>
    <message>
        <source>The program&apos;s version and licence, in the handbook</source>
        <translation>La version et la licence du programme, dans le manuel</translation>
    </message>
    <message>
        <source>&amp;Delete selected rows</source>
        <translation>&amp;Supprimer les lignes choisies</translation>
    </message>
    <message>
        <source>Remove the selected runs from the journal (Delete)</source>
        <translation>Retirer les essais sélectionnés du journal (Suppr)</translation>
    </message>
    <message>
        <source>&amp;Leave out...</source>
        <translation>É&amp;carter...</translation>
    </message>
    <message>
        <source>Leave the selected runs out of the analysis, for a reason you give</source>
        <translation>Écarter les essais sélectionnés de l&apos;analyse, pour une raison que vous donnez</translation>
    </message>
    <message>
        <source>Ta&amp;ke back</source>
        <translation>Re&amp;prendre</translation>
    </message>
    <message>
        <source>Let the selected runs count again: those you left out, and those stopped before the cargo reached the marker</source>
        <translation>Faire compter de nouveau les essais sélectionnés : ceux que vous avez écartés et ceux arrêtés avant que la charge n&apos;atteigne le repère</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Take back the last change (Ctrl+Z)</source>
        <translation>Annuler la dernière modification (Ctrl+Z)</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Make the change taken back again (Ctrl+Shift+Z)</source>
        <translation>Refaire la modification annulée (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>No runs yet: each STOP in the laboratory adds one.</source>
        <translation>Aucun essai pour l&apos;instant : chaque STOP au laboratoire en ajoute un.</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Aucun essai pour l&apos;instant</translation>
    </message>
    <message>
        <source>1 run, %1 valid</source>
        <translation>1 essai, %1 valable</translation>
    </message>
    <message numerus="yes">
        <source>%n runs, %1 valid</source>
        <extracomment>The runs of the journal and how many of them count.</extracomment>
        <translation>
            <numerusform>%n essai, %1 valable</numerusform>
            <numerusform>%n essais, %1 valables</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>The window&apos;s status line: how many runs, then where their changes are saved.</extracomment>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>in memory only, not kept</source>
        <translation>en mémoire seulement, non tenu</translation>
    </message>
    <message>
        <source>the last change is not saved (see above)</source>
        <translation>la dernière modification n&apos;est pas enregistrée (voir ci-dessus)</translation>
    </message>
    <message>
        <source>every change is saved in %1</source>
        <translation>chaque modification est enregistrée dans %1</translation>
    </message>
    <message>
        <source>changed since the last export</source>
        <translation>modifié depuis le dernier export</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exporté</translation>
    </message>
    <message>
        <source>kept in the data folder, in no file of yours</source>
        <translation>tenu dans le dossier de données, dans aucun de vos fichiers</translation>
    </message>
    <message>
        <source>kept in the data folder</source>
        <translation>tenu dans le dossier de données</translation>
    </message>
    <message>
        <source>Undo %1 (Ctrl+Z)</source>
        <extracomment>%1 the step to be undone, as &quot;Delete run 3&quot;.</extracomment>
        <translation>Annuler %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo %1 (Ctrl+Shift+Z)</source>
        <translation>Rétablir %1 (Ctrl+Maj+Z)</translation>
    </message>
    <message>
        <source>CSV, decimal point (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV, point décimal (*.csv)</translation>
    </message>
    <message>
        <source>CSV for decimal-comma spreadsheets, semicolons (*.csv)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses stays as it is.</extracomment>
        <translation>CSV pour tableurs à virgule décimale, points-virgules (*.csv)</translation>
    </message>
    <message>
        <source>Export the journal as CSV</source>
        <translation>Exporter le journal en CSV</translation>
    </message>
    <message>
        <source>The journal could not be written to %1:
%2</source>
        <translation>Le journal n&apos;a pas pu être écrit dans %1 :
%2</translation>
    </message>
    <message>
        <source>Why is run %1 left out of the analysis?</source>
        <translation>Pourquoi l&apos;essai %1 est-il écarté de l&apos;analyse ?</translation>
    </message>
    <message numerus="yes">
        <source>Why are these %n runs left out of the analysis?</source>
        <translation>
            <numerusform>Pourquoi cet essai (%n) est-il écarté de l&apos;analyse ?</numerusform>
            <numerusform>Pourquoi ces %n essais sont-ils écartés de l&apos;analyse ?</numerusform>
        </translation>
    </message>
    <message>
        <source>The reason was not kept: with it the journal&apos;s notes and reasons would hold more than the %1 characters that they can hold in all.</source>
        <translation>La raison n&apos;a pas été gardée : avec elle, les notes et raisons du journal dépasseraient les %1 caractères qu&apos;elles peuvent contenir en tout.</translation>
    </message>
    <message>
        <source>Stop&amp;watch</source>
        <translation>&amp;Chronomètre</translation>
    </message>
    <message>
        <source>S&amp;how calculations</source>
        <translation>Affic&amp;her les calculs</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Opens the handbook; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>Starts the fall of the cargo and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>DÉPART</translation>
    </message>
    <message>
        <source>h, sm</source>
        <extracomment>Above the field of the height of the fall h; &quot;sm&quot; stands for centimetres (cm). A label of 27 pixels: keep it as short as &quot;h, cm&quot;.</extracomment>
        <translation>h, cm</translation>
    </message>
    <message>
        <source>STOP</source>
        <extracomment>Stops the fall and the stopwatch; in capitals on the apparatus&apos;s panel.</extracomment>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <source>time, s</source>
        <extracomment>Above the stopwatch&apos;s field: the time of the fall in seconds.</extracomment>
        <translation>temps, s</translation>
    </message>
    <message>
        <source>Set the R value using the slider</source>
        <extracomment>Above the slider that sets R, the distance of the four rod weights from the axis.</extracomment>
        <translation>Réglez R avec le curseur</translation>
    </message>
    <message>
        <source>R, m</source>
        <extracomment>Above the field of R in metres, the distance of the rod weights from the axis.</extracomment>
        <translation>R, m</translation>
    </message>
    <message>
        <source>Set of cargoes</source>
        <extracomment>Title of the group of the five slotted weights that hang on the thread.</extracomment>
        <translation>Jeu de masses</translation>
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
        <translation>Masse totale suspendue, kg</translation>
    </message>
    <message>
        <source>The choice of the pulley</source>
        <extracomment>Title of the group of the two steps of the pulley that the thread is wound on.</extracomment>
        <translation>Choix de la poulie</translation>
    </message>
    <message>
        <source>Small pulley</source>
        <extracomment>The pulley&apos;s small step, radius 0.02 m.</extracomment>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Big pulley</source>
        <extracomment>The pulley&apos;s big step, radius 0.04 m.</extracomment>
        <translation>Grande</translation>
    </message>
    <message>
        <source>New experiment</source>
        <extracomment>Puts the cross, the pulley and the cargo back to the start of a fall.</extracomment>
        <translation>Nouvelle expérience</translation>
    </message>
    <message>
        <source>Kalvex pendulum</source>
        <extracomment>The laboratory&apos;s title: the program&apos;s name, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Pendule Kalvex</translation>
    </message>
    <message>
        <source>&amp;About Kalvex...</source>
        <extracomment>The window menu&apos;s entry that opens the About box; &amp; marks the letter that chooses it.</extracomment>
        <translation>À &amp;propos de Kalvex...</translation>
    </message>
    <message>
        <source>Picture of the apparatus</source>
        <extracomment>What a screen reader calls the laboratory&apos;s picture of the cross, the pulley and the cargo.</extracomment>
        <translation>Image du dispositif</translation>
    </message>
    <message>
        <source>Right click or Shift+F10: the window menu, with the lab journal (Ctrl+J)</source>
        <extracomment>The tool tip of the picture; the keys named as the language&apos;s keyboards name them.</extracomment>
        <translation>Clic droit ou Maj+F10 : le menu de la fenêtre, avec le cahier de laboratoire (Ctrl+J)</translation>
    </message>
</context>
<context>
    <name>CLabReport</name>
    <message>
        <source>the stopwatch&apos;s times, read at STOP (t)</source>
        <translation>les temps du chronomètre, lus à STOP (t)</translation>
    </message>
    <message>
        <source>the light gate&apos;s times, when the cargo first reached the height marker (light gate t)</source>
        <translation>les temps de la barrière lumineuse, quand la charge a atteint pour la première fois le repère de hauteur (barrière t)</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 essai</translation>
    </message>
    <message>
        <source>Lab report: the moment of inertia of a cross pendulum</source>
        <translation>Compte rendu : le moment d&apos;inertie d&apos;un pendule en croix</translation>
    </message>
    <message>
        <source>Kalvex pendulum, made on %1 at %2.</source>
        <extracomment>%1 the day, %2 the time of day the report was made.</extracomment>
        <translation>Pendule Kalvex, établi le %1 à %2.</translation>
    </message>
    <message>
        <source>%1, %2 valid, in %3. The analysis takes %4.</source>
        <extracomment>%1 the runs, as &quot;12 runs&quot;; %2 how many of them count; %3 the series, as &quot;3 series&quot;; %4 the times that the analysis takes.</extracomment>
        <translation>%1, dont %2 valables, en %3. L&apos;analyse prend %4.</translation>
    </message>
    <message>
        <source>The apparatus: g = %1 m/s², the four rod weights together 4·m0 = %2 kg, the cross without them I0 = %3 kg·m².</source>
        <translation>L&apos;appareil : g = %1 m/s², les quatre masses des tiges ensemble 4·m0 = %2 kg, la croix sans elles I0 = %3 kg·m².</translation>
    </message>
    <message>
        <source>the spread of the stopwatch against the light gate over %1</source>
        <translation>la dispersion du chronomètre par rapport à la barrière lumineuse sur %1</translation>
    </message>
    <message>
        <source>the typical spread of a stop by eye, until %1 runs have both times</source>
        <translation>la dispersion typique d&apos;un arrêt à l&apos;œil, jusqu&apos;à ce que %1 essais aient les deux temps</translation>
    </message>
    <message>
        <source>Every measured number is given ± its standard uncertainty u, and the values derived from it by first-order propagation (section 6). u(h) = %1 m: the marker is set by whole centimetres. u(t) = %2 s for a stopwatch time, %3. u(t) = %4 s for a light gate time: the model&apos;s 10 ms step / √12; the gate is late by %5 s on average, which is stated here and not subtracted. m, r, R, g, 4·m0 and I0 are exact. A value &quot;agrees&quot; with theory within %6 u of it and &quot;differs&quot; beyond.</source>
        <translation>Chaque nombre mesuré est donné ± son incertitude-type u, de même que les valeurs qui en sont déduites par propagation au premier ordre (section 6). u(h) = %1 m : le repère se règle au centimètre entier. u(t) = %2 s pour un temps de chronomètre, %3. u(t) = %4 s pour un temps de barrière : le pas de 10 ms du modèle / √12 ; la barrière retarde en moyenne de %5 s, ce qui est indiqué ici et non soustrait. m, r, R, g, 4·m0 et I0 sont exacts. Une valeur « concorde » avec la théorie à %6 u près et « diffère » au-delà.</translation>
    </message>
    <message>
        <source>1. The set-up of each series</source>
        <translation>1. Le montage de chaque série</translation>
    </message>
    <message>
        <source>No series: no run counts for the analysis.</source>
        <translation>Aucune série : aucun essai ne compte pour l&apos;analyse.</translation>
    </message>
    <message>
        <source>A series holds the valid runs with equal cargo mass m, pulley radius r, distance R of the rod weights and height h.</source>
        <translation>Une série regroupe les essais valables de même masse de la charge m, même rayon de poulie r, même distance R des masses des tiges et même hauteur h.</translation>
    </message>
    <message>
        <source>series</source>
        <translation>série</translation>
    </message>
    <message>
        <source>2. The runs</source>
        <translation>2. Les essais</translation>
    </message>
    <message>
        <source>Every run that STOP ended, in the order of recording. A run counts when it started at rest at the 0 mark and nothing was changed on the way; the others are grey, with the reason, and left out of the series and the plots.</source>
        <translation>Chaque essai terminé par STOP, dans l&apos;ordre d&apos;enregistrement. Un essai compte s&apos;il a démarré au repos au repère 0 et que rien n&apos;a été changé en route ; les autres sont en gris, avec la raison, et exclus des séries et des graphiques.</translation>
    </message>
    <message>
        <source>Each run&apos;s readings have the same standard uncertainties: u(h) = %1 m, u(t) = %2 s for the stopwatch and %3 s for the light gate.</source>
        <translation>Les mesures de chaque essai ont les mêmes incertitudes-types : u(h) = %1 m, u(t) = %2 s pour le chronomètre et %3 s pour la barrière lumineuse.</translation>
    </message>
    <message>
        <source>The values derived from each run</source>
        <translation>Les valeurs déduites de chaque essai</translation>
    </message>
    <message>
        <source>The journal holds %1 runs: these tables list the last %2, runs %3 to %4, and leave out the first %5. The journal&apos;s CSV file (&quot;Export CSV...&quot;) holds every run, and the series and the plots below take every valid run.</source>
        <translation>Le journal contient %1 essais : ces tableaux donnent les %2 derniers, les essais %3 à %4, et omettent les %5 premiers. Le fichier CSV du journal (« Exporter en CSV... ») contient chaque essai, et les séries et graphiques ci-dessous prennent chaque essai valable.</translation>
    </message>
    <message>
        <source>A note of more than %1 characters shows its first ones and its length; the journal and its CSV file keep it whole.</source>
        <translation>Une note de plus de %1 caractères montre ses premiers caractères et sa longueur ; le journal et son fichier CSV la gardent entière.</translation>
    </message>
    <message>
        <source>The journal&apos;s runs form %1 series: these tables list the first %2 and leave out %3, which the journal window&apos;s table of series of repeats lists; the plots take every series.</source>
        <translation>Les essais du journal forment %1 séries : ces tableaux donnent les %2 premières et omettent les %3 autres, que donne le tableau des séries de répétitions de la fenêtre du journal ; les graphiques prennent chaque série.</translation>
    </message>
    <message>
        <source>3. The series: means and deviations</source>
        <translation>3. Les séries : moyennes et écarts</translation>
    </message>
    <message>
        <source>No series.</source>
        <translation>Aucune série.</translation>
    </message>
    <message>
        <source>The mean time of each series ± its standard uncertainty and the sample standard deviation of its times, and the values derived from the mean time ± theirs.</source>
        <translation>Le temps moyen de chaque série ± son incertitude-type et l&apos;écart-type empirique de ses temps, ainsi que les valeurs déduites du temps moyen ± les leurs.</translation>
    </message>
    <message>
        <source>The values derived from each series&apos; mean time</source>
        <translation>Les valeurs déduites du temps moyen de chaque série</translation>
    </message>
    <message>
        <source>4. The stopwatch against the light gate</source>
        <translation>4. Le chronomètre face à la barrière lumineuse</translation>
    </message>
    <message>
        <source>The delay of each run is its stopwatch time less its light gate time. Its spread is the u(t) of each stopwatch time, which a series&apos; mean reduces. Its mean is a bias that no repeat removes: a late stop makes t long, a small and I large, by about 2 × delay / t.</source>
        <translation>Le retard de chaque essai est son temps de chronomètre moins son temps de barrière. Sa dispersion est le u(t) de chaque temps de chronomètre, que la moyenne d&apos;une série réduit. Sa moyenne est un biais qu&apos;aucune répétition n&apos;élimine : un arrêt tardif rend t trop long, a trop petit et I trop grand, d&apos;environ 2 × retard / t.</translation>
    </message>
    <message>
        <source>This analysis takes the light gate&apos;s times, which the delay does not touch.</source>
        <translation>Cette analyse prend les temps de la barrière lumineuse, que le retard n&apos;affecte pas.</translation>
    </message>
    <message>
        <source>Here it moves I by %1 % for the series of the shortest mean time (%2 s) and by %3 % for that of the longest (%4 s), were the analysis the stopwatch&apos;s: the short falls most, which lifts the intercept of I against R².</source>
        <translation>Ici, il déplace I de %1 % pour la série au temps moyen le plus court (%2 s) et de %3 % pour celle au plus long (%4 s), si l&apos;analyse était celle du chronomètre : les chutes courtes en souffrent le plus, ce qui relève l&apos;ordonnée à l&apos;origine de I en fonction de R².</translation>
    </message>
    <message>
        <source>5. The plots</source>
        <translation>5. Les graphiques</translation>
    </message>
    <message>
        <source>Each point is a series, with error bars of ± its standard uncertainty (a bar smaller than the point hides behind it; on ε against M one slanted bar, as both come from one a). The points of series that share the settings a plot holds fixed form a line, and the weighted least-squares line through them, each point weighed by 1 / u², is drawn from 0 to the last point. Under each plot: the slope and the intercept ± their standard uncertainties, whether the theory lies within 2 u of them, and χ² per degree of freedom.</source>
        <translation>Chaque point est une série, avec des barres d&apos;erreur de ± son incertitude-type (une barre plus petite que le point se cache derrière lui ; sur ε en fonction de M, une seule barre oblique, car les deux viennent d&apos;un même a). Les points des séries qui partagent les réglages qu&apos;un graphique fixe forment une ligne, et la droite des moindres carrés pondérés qui les traverse, chaque point pondéré par 1 / u², est tracée de 0 au dernier point. Sous chaque graphique : la pente et l&apos;ordonnée à l&apos;origine ± leurs incertitudes-types, si la théorie se trouve à 2 u près, et χ² par degré de liberté.</translation>
    </message>
    <message>
        <source>6. The formulas</source>
        <translation>6. Les formules</translation>
    </message>
    <message>
        <source>&lt;b&gt;mean t&lt;/b&gt; of a series of n runs: (t1 + … + tn) / n; its &lt;b&gt;std. dev. t&lt;/b&gt;: s = √(Σ (ti − mean t)² / (n − 1)), from 2 runs; its &lt;b&gt;u(mean t)&lt;/b&gt;: √((s² + u(t)²) / n) for the stopwatch, whose u(t) differs from run to run, and √(s² / n + u(t)²) for the light gate, whose step every repeat has alike. A series&apos; derived values come from its mean time.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt; around the quantities&apos; names.</extracomment>
        <translation>&lt;b&gt;t moyen&lt;/b&gt; d&apos;une série de n essais : (t1 + … + tn) / n ; son &lt;b&gt;écart-type t&lt;/b&gt; : s = √(Σ (ti − t moyen)² / (n − 1)), à partir de 2 essais ; son &lt;b&gt;u(t moyen)&lt;/b&gt; : √((s² + u(t)²) / n) pour le chronomètre, dont le u(t) varie d&apos;un essai à l&apos;autre, et √(s² / n + u(t)²) pour la barrière lumineuse, dont le pas est le même à chaque répétition. Les valeurs déduites d&apos;une série viennent de son temps moyen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fitted line&lt;/b&gt; y = slope · x + intercept through n points, each weighed by w = 1 / u², u² = u(y)² + slope² · u(x)² − 2 · slope · ρ · u(x) · u(y) (ρ = −1 for ε and M, which come from one a; 0 otherwise), the slope found by iterating: with the weighted means x̄ and ȳ, slope = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², intercept = ȳ − slope · x̄; u(slope) = 1 / √(Σ w (x − x̄)²), u(intercept) = √(1 / Σ w + x̄² / Σ w (x − x̄)²); χ²/ν = Σ w (y − intercept − slope · x)² / (n − 2), from 3 points.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Droite ajustée&lt;/b&gt; y = pente · x + ordonnée à l&apos;origine par n points, chacun pondéré par w = 1 / u², u² = u(y)² + pente² · u(x)² − 2 · pente · ρ · u(x) · u(y) (ρ = −1 pour ε et M, qui viennent d&apos;un même a ; 0 sinon), la pente trouvée par itération : avec les moyennes pondérées x̄ et ȳ, pente = Σ w (x − x̄)(y − ȳ) / Σ w (x − x̄)², ordonnée = ȳ − pente · x̄ ; u(pente) = 1 / √(Σ w (x − x̄)²), u(ordonnée) = √(1 / Σ w + x̄² / Σ w (x − x̄)²) ; χ²/ν = Σ w (y − ordonnée − pente · x)² / (n − 2), à partir de 3 points.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Against theory&lt;/b&gt;: (value − theory) / u, where u is the value&apos;s standard uncertainty: it agrees within 2 u and differs beyond.</source>
        <extracomment>Rich text: keep the tags &lt;b&gt; and &lt;/b&gt;.</extracomment>
        <translation>&lt;b&gt;Face à la théorie&lt;/b&gt; : (valeur − théorie) / u, où u est l&apos;incertitude-type de la valeur : elle concorde à 2 u près et diffère au-delà.</translation>
    </message>
    <message>
        <source>Lab report, %1</source>
        <translation>Compte rendu, %1</translation>
    </message>
    <message>
        <source>Student:</source>
        <translation>Élève :</translation>
    </message>
    <message>
        <source>Class:</source>
        <translation>Classe :</translation>
    </message>
    <message numerus="yes">
        <source>%n runs</source>
        <translation>
            <numerusform>%n essai</numerusform>
            <numerusform>%n essais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n series</source>
        <translation>
            <numerusform>%n série</numerusform>
            <numerusform>%n séries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CNoteEditorDelegate</name>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Une note contient au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>CPlotChart</name>
    <message>
        <source>The chart shows %1 of the plot&apos;s %2 lines, those with a fit first.</source>
        <translation>Le graphique montre %1 des %2 lignes, celles avec un ajustement d&apos;abord.</translation>
    </message>
    <message>
        <source>A line of more than %1 points shows %1 of them, spread over it; its fit is of them all.</source>
        <translation>Une ligne de plus de %1 points en montre %1, répartis sur elle ; son ajustement porte sur tous.</translation>
    </message>
    <message>
        <source>One point, no line: %1</source>
        <extracomment>%1 the series whose settings make a line of one point.</extracomment>
        <translation>Un point, pas de ligne : %1</translation>
    </message>
    <message>
        <source>Points too close together in %1 for a line: %2</source>
        <extracomment>%1 the plot&apos;s x axis, %2 the lines whose points are too close together in it.</extracomment>
        <translation>Points trop rapprochés en %1 pour une ligne : %2</translation>
    </message>
</context>
<context>
    <name>CPlotExport</name>
    <message>
        <source>A plot of the Kalvex pendulum&apos;s lab journal</source>
        <translation>Un graphique du journal de laboratoire du pendule Kalvex</translation>
    </message>
    <message>
        <source>A plot is saved as a PNG image (.png) or an SVG drawing (.svg): give the name one of these endings.</source>
        <translation>Un graphique s&apos;enregistre en image PNG (.png) ou en dessin SVG (.svg) : donnez au nom l&apos;une de ces extensions.</translation>
    </message>
</context>
<context>
    <name>CPlotPage</name>
    <message>
        <source>Fitted lines</source>
        <translation>Droites ajustées</translation>
    </message>
</context>
<context>
    <name>CPlotText</name>
    <message>
        <source>unweighted: a point has no uncertainty</source>
        <extracomment>Follows a fit&apos;s slope and intercept, after &quot;; &quot;.</extracomment>
        <translation>non pondéré : un point n&apos;a pas d&apos;incertitude</translation>
    </message>
    <message>
        <source>standard errors from 3 points on</source>
        <translation>erreurs-types à partir de 3 points</translation>
    </message>
    <message>
        <source>χ²/ν from 3 points on</source>
        <extracomment>Follows a fit&apos;s slope and intercept: χ²/ν is chi-squared per degree of freedom.</extracomment>
        <translation>χ²/ν à partir de 3 points</translation>
    </message>
    <message>
        <source>slope %1 kg, %2; intercept %3 kg·m², %4</source>
        <extracomment>%1 the slope, %2 how it compares with theory, %3 the intercept, %4 how it compares.</extracomment>
        <translation>pente %1 kg, %2 ; ordonnée à l&apos;origine %3 kg·m², %4</translation>
    </message>
    <message>
        <source>slope 1/I = %1 1/(kg·m²), %2, so I = %3 kg·m²; intercept %4 rad/s²</source>
        <translation>pente 1/I = %1 1/(kg·m²), %2, donc I = %3 kg·m² ; ordonnée à l&apos;origine %4 rad/s²</translation>
    </message>
    <message>
        <source>1/I theory</source>
        <translation>1/I théorique</translation>
    </message>
    <message>
        <source>slope a/2 = %1 m/s², %2, so a = %3 m/s²; intercept %4 m</source>
        <translation>pente a/2 = %1 m/s², %2, donc a = %3 m/s² ; ordonnée à l&apos;origine %4 m</translation>
    </message>
    <message>
        <source>a/2 theory</source>
        <translation>a/2 théorique</translation>
    </message>
    <message>
        <source>I against R²</source>
        <extracomment>A plot&apos;s title: I on the y axis, R² on the x axis.</extracomment>
        <translation>I en fonction de R²</translation>
    </message>
    <message>
        <source>ε against M</source>
        <translation>ε en fonction de M</translation>
    </message>
    <message>
        <source>h against t²</source>
        <translation>h en fonction de t²</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different R with the same m, r and h.</source>
        <translation>Trop peu de points pour ce graphique. Chaque point est une série d&apos;essais valables de mêmes m, r, R et h ; une ligne demande au moins deux points à des R différents avec les mêmes m, r et h.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different torques (another cargo or pulley) with the same R.</source>
        <translation>Trop peu de points pour ce graphique. Chaque point est une série d&apos;essais valables de mêmes m, r, R et h ; une ligne demande au moins deux points à des moments de force différents (une autre charge ou poulie) avec le même R.</translation>
    </message>
    <message>
        <source>Too few points for this plot. Each point is a series of valid runs with equal m, r, R and h; a line needs at least two points at different heights with the same m, r and R.</source>
        <translation>Trop peu de points pour ce graphique. Chaque point est une série d&apos;essais valables de mêmes m, r, R et h ; une ligne demande au moins deux points à des hauteurs différentes avec les mêmes m, r et R.</translation>
    </message>
</context>
<context>
    <name>CReactionTimeLabel</name>
    <message>
        <source>Your delay is t − light gate t of each valid run that has both. Its mean is a bias: it makes every stopwatch time long, a small and I large. Its spread is u(t) of one stopwatch time. The handbook (F1) explains both.</source>
        <translation>Votre retard est t − barrière t de chaque essai valable qui a les deux. Sa moyenne est un biais : elle rend chaque temps de chronomètre trop long, a trop petit et I trop grand. Sa dispersion est le u(t) d&apos;un temps de chronomètre. Le manuel (F1) explique les deux.</translation>
    </message>
</context>
<context>
    <name>CReportPrinter</name>
    <message>
        <source>The report was laid out on no page.</source>
        <translation>Le compte rendu n&apos;a été mis en page sur aucune page.</translation>
    </message>
    <message>
        <source>The PDF writer did not start.</source>
        <translation>Le générateur PDF n&apos;a pas démarré.</translation>
    </message>
    <message>
        <source>The PDF writer did not start page %1.</source>
        <translation>Le générateur PDF n&apos;a pas commencé la page %1.</translation>
    </message>
    <message>
        <source>The PDF writer did not finish the document.</source>
        <translation>Le générateur PDF n&apos;a pas terminé le document.</translation>
    </message>
</context>
<context>
    <name>CReportText</name>
    <message numerus="yes">
        <source>… (%n characters in all)</source>
        <extracomment>After the first characters of a long note in the lab report.</extracomment>
        <translation>
            <numerusform>… (%n caractère en tout)</numerusform>
            <numerusform>… (%n caractères en tout)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… (%n runs)</source>
        <extracomment>After the first numbers of a long list of runs.</extracomment>
        <translation>
            <numerusform>… (%n essai)</numerusform>
            <numerusform>… (%n essais)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRunCells</name>
    <message>
        <source>taken in, not reached</source>
        <extracomment>A run stopped before the cargo reached the height marker, which the student counts.</extracomment>
        <translation>repris, non atteint</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>valable</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <extracomment>%1 the student&apos;s own reason for leaving the run out of the analysis.</extracomment>
        <translation>écarté : %1</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>The light gate&apos;s time of a run stopped before the cargo reached the height marker.</extracomment>
        <translation>non atteint</translation>
    </message>
</context>
<context>
    <name>CSaveFileDialog</name>
    <message>
        <source>The name holds a line break, a tab or another control character, which a file name should not.

Please type the name again.</source>
        <translation>Le nom contient un saut de ligne, une tabulation ou un autre caractère de contrôle, ce qu&apos;un nom de fichier ne devrait pas.

Veuillez retaper le nom.</translation>
    </message>
    <message>
        <source>The name “%1” holds a double quote (&quot;), which the file dialog would take for a list of names and so save under another.

Please choose a name without one.</source>
        <translation>Le nom « %1 » contient un guillemet droit (&quot;), que le dialogue de fichiers prendrait pour une liste de noms et enregistrerait ainsi sous un autre.

Veuillez choisir un nom sans guillemet.</translation>
    </message>
    <message>
        <source>“%1” is a pattern of names (* and ? stand for any letters), not the name of a file.

Please type the file&apos;s own name.</source>
        <translation>« %1 » est un modèle de noms (* et ? remplacent des lettres quelconques), pas le nom d&apos;un fichier.

Veuillez taper le nom même du fichier.</translation>
    </message>
</context>
<context>
    <name>CStudentFields</name>
    <message>
        <source>Student&apos;s name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>&amp;Student:</source>
        <translation>Élè&amp;ve :</translation>
    </message>
    <message>
        <source>Cl&amp;ass:</source>
        <translation>Cl&amp;asse :</translation>
    </message>
    <message>
        <source>On the lab report&apos;s first page, under its title</source>
        <translation>Sur la première page du compte rendu, sous son titre</translation>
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
        <translation>Accélération de la charge : a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>From the mean time: a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</source>
        <translation>À partir du temps moyen : a = 2h / t², ± u(a) = a · √((u(h) / h)² + (2 · u(t) / t)²)</translation>
    </message>
    <message>
        <source>ε (rad/s²)</source>
        <translation>ε (rad/s²)</translation>
    </message>
    <message>
        <source>Angular acceleration of the cross: ε = a / r, ± u(ε) = u(a) / r</source>
        <translation>Accélération angulaire de la croix : ε = a / r, ± u(ε) = u(a) / r</translation>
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
        <translation>Moment de force du fil : M = m·r·(g − a), g = {g} m/s², ± u(M) = m·r·u(a)</translation>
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
        <translation>Moment d&apos;inertie d&apos;après l&apos;essai : I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</source>
        <translation>I = M / ε, ± u(I) = m·r²·g·u(a) / a²</translation>
    </message>
    <message>
        <source>I theory (kg·m²)</source>
        <translation>I théorique (kg·m²)</translation>
    </message>
    <message>
        <source>I theory = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</source>
        <translation>I théorique = 4·m0·R² + I0 = {4m0} kg · R² + {I0} kg·m², exact</translation>
    </message>
    <message>
        <source>difference (%)</source>
        <translation>différence (%)</translation>
    </message>
    <message>
        <source>(I − I theory) / I theory · 100, ± u(I) / I theory · 100</source>
        <translation>(I − I théorique) / I théorique · 100, ± u(I) / I théorique · 100</translation>
    </message>
    <message>
        <source>(I − I theory) / u(I): I agrees with theory within 2 u and differs beyond</source>
        <translation>(I − I théorique) / u(I) : I concorde avec la théorie à 2 u près et diffère au-delà</translation>
    </message>
    <message>
        <source>I vs theory</source>
        <extracomment>The column of whether a run&apos;s or a series&apos; I agrees with theory.</extracomment>
        <translation>I / théorie</translation>
    </message>
    <message>
        <source>run</source>
        <translation>essai</translation>
    </message>
    <message>
        <source>The run&apos;s number, in the order of recording</source>
        <translation>Le numéro de l&apos;essai, dans l&apos;ordre d&apos;enregistrement</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>Mass of the cargo on the thread</source>
        <translation>Masse de la charge suspendue au fil</translation>
    </message>
    <message>
        <source>r (m)</source>
        <translation>r (m)</translation>
    </message>
    <message>
        <source>Radius of the pulley step the thread is wound on</source>
        <translation>Rayon de l&apos;étage de poulie sur lequel le fil est enroulé</translation>
    </message>
    <message>
        <source>R (m)</source>
        <translation>R (m)</translation>
    </message>
    <message>
        <source>Distance of the rod weights from the axis</source>
        <translation>Distance des masses des tiges à l&apos;axe</translation>
    </message>
    <message>
        <source>h (m)</source>
        <translation>h (m)</translation>
    </message>
    <message>
        <source>Height of the fall; blank without an accepted height of up to {hmax} cm; ± u(h), half a centimetre</source>
        <translation>Hauteur de chute ; vide sans hauteur acceptée jusqu&apos;à {hmax} cm ; ± u(h), un demi-centimètre</translation>
    </message>
    <message>
        <source>t (s)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>The stopwatch at STOP; ± u(t), the spread of your stopwatch against the light gate (from 3 valid runs with both times; 0.07 s, a typical reaction&apos;s, before)</source>
        <translation>Le chronomètre à STOP ; ± u(t), la dispersion de votre chronomètre par rapport à la barrière lumineuse (à partir de 3 essais valables avec les deux temps ; avant, 0,07 s, celle d&apos;une réaction typique)</translation>
    </message>
    <message>
        <source>light gate t (s)</source>
        <translation>barrière t (s)</translation>
    </message>
    <message>
        <source>When the falling cargo first reached the height marker; ± u(t) = 10 ms / √12 for the 10 ms steps it counts (it is 5 ms late on average, not subtracted)</source>
        <translation>Quand la charge qui tombe a atteint pour la première fois le repère de hauteur ; ± u(t) = 10 ms / √12 pour les pas de 10 ms qu&apos;elle compte (elle retarde de 5 ms en moyenne, non soustrait)</translation>
    </message>
    <message>
        <source>validity</source>
        <translation>validité</translation>
    </message>
    <message>
        <source>Whether the run counts for the analysis, and if not, why</source>
        <translation>Si l&apos;essai compte pour l&apos;analyse, et sinon pourquoi</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>Your own remark on the run: double-click to edit</source>
        <translation>Votre propre remarque sur l&apos;essai : double-cliquez pour la modifier</translation>
    </message>
    <message>
        <source>runs</source>
        <translation>essais</translation>
    </message>
    <message>
        <source>The runs of the series: valid runs with equal m, r, R and h</source>
        <translation>Les essais de la série : essais valables de mêmes m, r, R et h</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>Number of runs in the series</source>
        <translation>Nombre d&apos;essais de la série</translation>
    </message>
    <message>
        <source>Height of the fall, ± u(h), half a centimetre: one marker for every repeat</source>
        <translation>Hauteur de chute, ± u(h), un demi-centimètre : un seul repère pour toutes les répétitions</translation>
    </message>
    <message>
        <source>mean t (s)</source>
        <translation>t moyen (s)</translation>
    </message>
    <message>
        <source>Mean of the runs&apos; times, from the time source chosen above; ± u(t) = √((s² + u²) / n + u0²), the runs&apos; spread s and what differs from run to run in their own u(t) (your reaction) reduced by the n repeats, and what does not (the light gate&apos;s step, u0)</source>
        <translation>Moyenne des temps des essais, selon la source de temps choisie plus haut ; ± u(t) = √((s² + u²) / n + u0²) : la dispersion s des essais et ce qui varie d&apos;un essai à l&apos;autre dans leur propre u(t) (votre réaction), réduits par les n répétitions, et ce qui ne varie pas (le pas de la barrière lumineuse, u0)</translation>
    </message>
    <message>
        <source>std. dev. t (s)</source>
        <translation>écart-type t (s)</translation>
    </message>
    <message>
        <source>Sample standard deviation of the runs&apos; times (n − 1); from 2 runs</source>
        <translation>Écart-type empirique des temps des essais (n − 1) ; à partir de 2 essais</translation>
    </message>
</context>
<context>
    <name>CUncertaintyText</name>
    <message>
        <source>agrees (%1)</source>
        <extracomment>A measured I against theory, %1 the deviation in standard uncertainties u, as &quot;+1.3 u&quot;.</extracomment>
        <translation>concorde (%1)</translation>
    </message>
    <message>
        <source>differs (%1)</source>
        <translation>diffère (%1)</translation>
    </message>
    <message>
        <source>%1 lies within %2 u (fit %3)</source>
        <extracomment>%1 what theory expects, as &quot;I0 = 0.05 kg·m²&quot;; %2 how many standard uncertainties u; %3 the fit&apos;s deviation from it, as &quot;+1.3 u&quot;.</extracomment>
        <translation>%1 se trouve à moins de %2 u (ajustement %3)</translation>
    </message>
    <message>
        <source>%1 lies beyond %2 u (fit %3)</source>
        <translation>%1 se trouve au-delà de %2 u (ajustement %3)</translation>
    </message>
    <message>
        <source>until %1 runs have both times, u(t) of a stopwatch time is %2, the typical spread of a stop by eye.</source>
        <extracomment>%1 how many runs it takes, %2 a time in seconds, as &quot;0.07 s&quot;.</extracomment>
        <translation>jusqu&apos;à ce que %1 essais aient les deux temps, le u(t) d&apos;un temps de chronomètre est %2, la dispersion typique d&apos;un arrêt à l&apos;œil.</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: no valid run has both times yet; %1</source>
        <extracomment>%1 the sentence that begins &quot;until 3 runs have both times&quot;.</extracomment>
        <translation>Votre chronomètre face à la barrière lumineuse : aucun essai valable n&apos;a encore les deux temps ; %1</translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: early by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Votre chronomètre face à la barrière lumineuse : en avance de %1 s en moyenne sur 1 essai</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: early by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Votre chronomètre face à la barrière lumineuse : en avance de %1 s en moyenne sur %n essai</numerusform>
            <numerusform>Votre chronomètre face à la barrière lumineuse : en avance de %1 s en moyenne sur %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>Your stopwatch against the light gate: late by %1 s on average over 1 run</source>
        <extracomment>%1 the mean delay in seconds, ± its uncertainty.</extracomment>
        <translation>Votre chronomètre face à la barrière lumineuse : en retard de %1 s en moyenne sur 1 essai</translation>
    </message>
    <message numerus="yes">
        <source>Your stopwatch against the light gate: late by %1 s on average over %n runs</source>
        <translation>
            <numerusform>Votre chronomètre face à la barrière lumineuse : en retard de %1 s en moyenne sur %n essai</numerusform>
            <numerusform>Votre chronomètre face à la barrière lumineuse : en retard de %1 s en moyenne sur %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>, standard deviation %1</source>
        <extracomment>Continues the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation>, écart-type %1</translation>
    </message>
    <message>
        <source>; so u(t) of a stopwatch time is %1.</source>
        <extracomment>Ends the sentence &quot;Your stopwatch against the light gate: late by ... s&quot;.</extracomment>
        <translation> ; le u(t) d&apos;un temps de chronomètre est donc %1.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>No help is installed for %1.</source>
        <extracomment>%1 the program&apos;s name.</extracomment>
        <translation>Aucune aide n&apos;est installée pour %1.</translation>
    </message>
</context>
<context>
    <name>CWnd</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>RowReason</name>
    <message>
        <source>no cargo</source>
        <extracomment>Why a run does not count: no cargo hung on the thread at STOP.</extracomment>
        <translation>pas de charge</translation>
    </message>
    <message>
        <source>cargo changed during the run</source>
        <translation>charge changée pendant l&apos;essai</translation>
    </message>
    <message>
        <source>restarted during the run</source>
        <extracomment>&quot;New experiment&quot; was pressed during the run.</extracomment>
        <translation>redémarré pendant l&apos;essai</translation>
    </message>
    <message>
        <source>continued run</source>
        <extracomment>The run started without a reset, where an earlier run had left the cargo.</extracomment>
        <translation>essai poursuivi</translation>
    </message>
    <message>
        <source>not reached</source>
        <extracomment>STOP came before the cargo reached the height marker.</extracomment>
        <translation>non atteint</translation>
    </message>
</context>
</TS>
