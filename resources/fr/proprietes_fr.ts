<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>renseigne_obj</name>
        <message>
            <source>Position</source>
            <translation>Position</translation>
        </message>
        <message>
            <source>Point 1 (X,Y)</source>
            <translation>Point 1 (X,Y)</translation>
        </message>
        <message>
            <source>Point 2 (X,Y)</source>
            <translation>Point 2 (X,Y)</translation>
        </message>
        <message>
            <source>Size (X,Y)</source>
            <translation>Taille (X,Y)</translation>
        </message>
        <message>
            <source>Animation</source>
            <translation>Animation</translation>
        </message>
        <message>
            <source>Force</source>
            <translation>Forçable</translation>
        </message>
        <message>
            <source>Dev. Only</source>
            <translation>Dév. seul</translation>
        </message>
        <message>
            <source>Obj.Color</source>
            <translation>Col.Objet</translation>
        </message>
        <message>
            <source>Style</source>
            <translation>Style</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Ani.Colors[0][1..5]</source>
            <translation>Col.Anim.[0][1..5]</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Variables</source>
            <translation>Variables</translation>
        </message>
        <message>
            <source>Animation colors</source>
            <translation>Couleurs d'animation</translation>
        </message>
        <message>
            <source>Not used</source>
            <translation>Non utilisée</translation>
        </message>
        <message>
            <source>Positions labels</source>
            <translation>Positions labels</translation>
        </message>
        <message>
            <source>Format...(XX.YY)</source>
            <translation>Format...(XX.YY)</translation>
        </message>
        <message>
            <source>Text Label</source>
            <translation>Libellé texte</translation>
        </message>
        <message>
            <source>File TXT</source>
            <translation>Fichier TXT</translation>
        </message>
        <message>
            <source>Maxi / Mini</source>
            <translation>Maxi / Mini</translation>
        </message>
        <message>
            <source>Y Parts</source>
            <translation>Y Parts</translation>
        </message>
        <message>
            <source>File BMP</source>
            <translation>Fichier BMP</translation>
        </message>
        <message>
            <source>File WAV</source>
            <translation>Fichier WAV</translation>
        </message>
        <message>
            <source>File BMP/GIF/JPG/PNG/TIF/EMF</source>
            <translation>Fichier BMP/GIF/JPG/PNG/TIF/EMF</translation>
        </message>
        <message>
            <source>File GIF</source>
            <translation>Fichier GIF</translation>
        </message>
        <message>
            <source>Fichier AVI/WMV</source>
            <translation>Fichier AVI/WMV</translation>
        </message>
        <message>
            <source>File 3D</source>
            <translation>Fichier 3D</translation>
        </message>
        <message>
            <source>Object Label</source>
            <translation>Intitulé objet</translation>
        </message>
        <message>
            <source>Group</source>
            <translation>Groupe</translation>
        </message>
        <message>
            <source>Valve</source>
            <translation>Vanne</translation>
        </message>
        <message>
            <source>Valve 3W</source>
            <translation>Vanne 3V</translation>
        </message>
        <message>
            <source>Pump/Motor</source>
            <translation>Pompe/Moteur</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Pipe/Panel</source>
            <translation>Tuyau/Pupitre</translation>
        </message>
        <message>
            <source>Surface</source>
            <translation>Surface</translation>
        </message>
        <message>
            <source>Value / VU meter / Cursor</source>
            <translation>Valeur / VU mètre / Cuseur</translation>
        </message>
        <message>
            <source>Bargraphe</source>
            <translation>Bargraphe</translation>
        </message>
        <message>
            <source>Tank</source>
            <translation>Cuve</translation>
        </message>
        <message>
            <source>NOTEPAD</source>
            <translation>NOTEPAD</translation>
        </message>
        <message>
            <source>LISTBOX1</source>
            <translation>LISTBOX1</translation>
        </message>
        <message>
            <source>LISTBOX2</source>
            <translation>LISTBOX2</translation>
        </message>
        <message>
            <source>Actuator</source>
            <translation>Vérin</translation>
        </message>
        <message>
            <source>Mobile</source>
            <translation>Mobile</translation>
        </message>
        <message>
            <source>Robot</source>
            <translation>Robot</translation>
        </message>
        <message>
            <source>Distributor</source>
            <translation>Distributeur</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>Trait</translation>
        </message>
        <message>
            <source>Distance</source>
            <translation>Distance</translation>
        </message>
        <message>
            <source>Bezier</source>
            <translation>Bezier</translation>
        </message>
        <message>
            <source>2D-Rotation</source>
            <translation>Rotation_2D</translation>
        </message>
        <message>
            <source>CONVEYOR_XY</source>
            <translation>CONVEYOR_XY</translation>
        </message>
        <message>
            <source>2D Object</source>
            <translation>Objet 2D</translation>
        </message>
        <message>
            <source>CONVEYOR_TETA</source>
            <translation>CONVEYOR_TETA</translation>
        </message>
        <message>
            <source>ROD_CRANK</source>
            <translation>BIELLE</translation>
        </message>
        <message>
            <source>LINK</source>
            <translation>LIAISON</translation>
        </message>
        <message>
            <source>HINGE</source>
            <translation>CHARNIERE</translation>
        </message>
        <message>
            <source>Curve</source>
            <translation>Courbe</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Rempli</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Sound</source>
            <translation>Son</translation>
        </message>
        <message>
            <source>Table Fill</source>
            <translation>Table Fill</translation>
        </message>
        <message>
            <source>Table Value</source>
            <translation>Table Value</translation>
        </message>
        <message>
            <source>Table Symbol</source>
            <translation>Table Symbol</translation>
        </message>
        <message>
            <source>Table Bargraphe</source>
            <translation>Table Bargraphe</translation>
        </message>
        <message>
            <source>Animated GIF</source>
            <translation>GIF animé</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Vidéo</translation>
        </message>
        <message>
            <source>3D Object</source>
            <translation>Objet 3D</translation>
        </message>
        <message>
            <source>Table Rotation</source>
            <translation>Table Rotation</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>HIDE OBJECTS</source>
            <translation>CACHE OBJETS</translation>
        </message>
        <message>
            <source>HORIZONTAL</source>
            <translation>HORIZONTAL</translation>
        </message>
        <message>
            <source>VERTICAL</source>
            <translation>VERTICAL</translation>
        </message>
        <message>
            <source>SENSOR CLOSE(NC)</source>
            <translation>FDCF(NC)</translation>
        </message>
        <message>
            <source>SENSOR OPEN(NC)</source>
            <translation>FDCO(NC)</translation>
        </message>
        <message>
            <source>CTR CLOSE</source>
            <translation>CTRF</translation>
        </message>
        <message>
            <source>CTR OPEN</source>
            <translation>CTRO</translation>
        </message>
        <message>
            <source>PULSE</source>
            <translation>CLIGNOTANT</translation>
        </message>
        <message>
            <source>TIMER</source>
            <translation>TEMPO</translation>
        </message>
        <message>
            <source>MAXIMUM</source>
            <translation>MAXIMUM</translation>
        </message>
        <message>
            <source>MINIMUM</source>
            <translation>MINIMUM</translation>
        </message>
        <message>
            <source>START</source>
            <translation>MARCHE</translation>
        </message>
        <message>
            <source>INCIDENT(NO)</source>
            <translation>INCIDENT(NO)</translation>
        </message>
        <message>
            <source>Cmd Mode</source>
            <translation>Cmd Mode</translation>
        </message>
        <message>
            <source>VISU 1</source>
            <translation>VISU 1</translation>
        </message>
        <message>
            <source>VISU 2</source>
            <translation>VISU 2</translation>
        </message>
        <message>
            <source>BORDER/TEXT</source>
            <translation>BORD/TEXTE</translation>
        </message>
        <message>
            <source>BACKGROUND</source>
            <translation>FOND</translation>
        </message>
        <message>
            <source>Ratio pixel</source>
            <translation>Ratio pixel</translation>
        </message>
        <message>
            <source>FontSize</source>
            <translation>FontSize</translation>
        </message>
        <message>
            <source>VALUE</source>
            <translation>VALEUR</translation>
        </message>
        <message>
            <source>THRESHOLD_1</source>
            <translation>SEUIL_1</translation>
        </message>
        <message>
            <source>THRESHOLD_2</source>
            <translation>SEUIL_2</translation>
        </message>
        <message>
            <source>THRESHOLD_3</source>
            <translation>SEUIL_3</translation>
        </message>
        <message>
            <source>N-Part</source>
            <translation>N-Part</translation>
        </message>
        <message>
            <source>HEIGHT</source>
            <translation>HAUTEUR</translation>
        </message>
        <message>
            <source>VOLUME</source>
            <translation>VOLUME</translation>
        </message>
        <message>
            <source>FORM ANGLE EXT</source>
            <translation>FORM ANGLE EXT</translation>
        </message>
        <message>
            <source>FIX ANGLE</source>
            <translation>FIX ANGLE</translation>
        </message>
        <message>
            <source>FIX OFFSET_XY</source>
            <translation>FIX OFFSET_XY</translation>
        </message>
        <message>
            <source>VOLUME MAX</source>
            <translation>VOLUME MAX</translation>
        </message>
        <message>
            <source>BCKG 1</source>
            <translation>FOND 1</translation>
        </message>
        <message>
            <source>BCKG 2</source>
            <translation>FOND 2</translation>
        </message>
        <message>
            <source>VISIBLE</source>
            <translation>VISIBLE</translation>
        </message>
        <message>
            <source>BACKGROUND COLOR</source>
            <translation>COULEUR FOND</translation>
        </message>
        <message>
            <source>LINES NUMBER</source>
            <translation>NOMBRE LIGNES</translation>
        </message>
        <message>
            <source>DISPLAY LINE</source>
            <translation>LIGNE AFFICHEE</translation>
        </message>
        <message>
            <source>AXIS_1</source>
            <translation>AXE_1</translation>
        </message>
        <message>
            <source>AXIS_2</source>
            <translation>AXE_2</translation>
        </message>
        <message>
            <source>CMD_LEFT</source>
            <translation>CDE_GAUCHE</translation>
        </message>
        <message>
            <source>CMD_RIGHT</source>
            <translation>CDE_DROITE</translation>
        </message>
        <message>
            <source>ANIM_TYPE</source>
            <translation>TYPE_ANIM</translation>
        </message>
        <message>
            <source>COLOR SHOWN</source>
            <translation>COLOR AFFICHE</translation>
        </message>
        <message>
            <source>COLOR CLEANED</source>
            <translation>COLOR EFFACE</translation>
        </message>
        <message>
            <source>Delta X1</source>
            <translation>Delta X1</translation>
        </message>
        <message>
            <source>Delta Y1</source>
            <translation>Delta Y1</translation>
        </message>
        <message>
            <source>Delta X2</source>
            <translation>Delta X2</translation>
        </message>
        <message>
            <source>Delta Y2</source>
            <translation>Delta Y2</translation>
        </message>
        <message>
            <source>Offset P1X%</source>
            <translation>Offset P1X%</translation>
        </message>
        <message>
            <source>Offset P1Y%</source>
            <translation>Offset P1Y%</translation>
        </message>
        <message>
            <source>Offset P2X%</source>
            <translation>Offset P2X%</translation>
        </message>
        <message>
            <source>Offset P2Y%</source>
            <translation>Offset P2Y%</translation>
        </message>
        <message>
            <source>ROTATION ANGLE(Deg)</source>
            <translation>ANGLE ROTATION (Deg)</translation>
        </message>
        <message>
            <source>BORDER MODE</source>
            <translation>MODE CONTOUR</translation>
        </message>
        <message>
            <source>FIX POINT(%)</source>
            <translation>FIX POINT(%)</translation>
        </message>
        <message>
            <source>FIX ANGLE(°)</source>
            <translation>FIX ANGLE(°)</translation>
        </message>
        <message>
            <source>PRODUCT START(%)</source>
            <translation>PRODUCT START(%)</translation>
        </message>
        <message>
            <source>PRODUCT END(%)</source>
            <translation>PRODUCT END(%)</translation>
        </message>
        <message>
            <source>X1(Output)</source>
            <translation>X1(Output)</translation>
        </message>
        <message>
            <source>X2(Output)</source>
            <translation>X2(Output)</translation>
        </message>
        <message>
            <source>Y1(Output)</source>
            <translation>Y1(Output)</translation>
        </message>
        <message>
            <source>LEN(Output)</source>
            <translation>LEN(Output)</translation>
        </message>
        <message>
            <source>LEN(In/out)</source>
            <translation>LEN(In/out)</translation>
        </message>
        <message>
            <source>ABSCISSA</source>
            <translation>ABSCISSE</translation>
        </message>
        <message>
            <source>VALUE_1</source>
            <translation>VALEUR_1</translation>
        </message>
        <message>
            <source>VALUE_2</source>
            <translation>VALEUR_2</translation>
        </message>
        <message>
            <source>VALUE_3</source>
            <translation>VALEUR_3</translation>
        </message>
        <message>
            <source>MAX ORDERED</source>
            <translation>ORDONNEE MAX</translation>
        </message>
        <message>
            <source>BT (ms)</source>
            <translation>BT (ms)</translation>
        </message>
        <message>
            <source>FILL MODE</source>
            <translation>MODE REMPLI</translation>
        </message>
        <message>
            <source>COLOR OFFSET</source>
            <translation>OFFSET COULEUR</translation>
        </message>
        <message>
            <source>COLOR VAL MIN</source>
            <translation>MINI COULEUR</translation>
        </message>
        <message>
            <source>COLOR MODULO</source>
            <translation>MODULO COULEUR</translation>
        </message>
        <message>
            <source>RATIO_X(%)</source>
            <translation>RATIO_X(%)</translation>
        </message>
        <message>
            <source>RATIO_Y(%)</source>
            <translation>RATIO_Y(%)</translation>
        </message>
        <message>
            <source>LAUNCH</source>
            <translation>LANCEMENT</translation>
        </message>
        <message>
            <source>RATIO% XXXXYYYY</source>
            <translation>RATIO% XXXXYYYY</translation>
        </message>
        <message>
            <source>ROTATION POINT</source>
            <translation>POINT ROTATION</translation>
        </message>
        <message>
            <source>REFRESH</source>
            <translation>REFRESH</translation>
        </message>
        <message>
            <source>TABLE(LEN=first element)</source>
            <translation>TABLE(LEN=first element)</translation>
        </message>
        <message>
            <source>THRESHOLD</source>
            <translation>SEUIL</translation>
        </message>
        <message>
            <source>TABLE START</source>
            <translation>TABLE START</translation>
        </message>
        <message>
            <source>TABLE LENGHT</source>
            <translation>TABLE LENGHT</translation>
        </message>
        <message>
            <source>STATE</source>
            <translation>ETAT</translation>
        </message>
        <message>
            <source>INTERVALLE (s)</source>
            <translation>INTERVALLE (s)</translation>
        </message>
        <message>
            <source>IMAGE NUM</source>
            <translation>IMAGE NUM</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>ID</translation>
        </message>
        <message>
            <source>SCREEN*10+POS</source>
            <translation>SCREEN*10+POS</translation>
        </message>
        <message>
            <source>RATIO(%)</source>
            <translation>RATIO(%)</translation>
        </message>
        <message>
            <source>TIME(1/10s)</source>
            <translation>TIME(1/10s)</translation>
        </message>
        <message>
            <source>ZOOM(%)</source>
            <translation>ZOOM(%)</translation>
        </message>
        <message>
            <source>TETA(XXX YYY ZZZ)</source>
            <translation>TETA(XXX YYY ZZZ)</translation>
        </message>
        <message>
            <source>xRGB</source>
            <translation>xRGB</translation>
        </message>
        <message>
            <source>VAR0</source>
            <translation>VAR0</translation>
        </message>
        <message>
            <source>VAR1</source>
            <translation>VAR1</translation>
        </message>
        <message>
            <source>VAR2</source>
            <translation>VAR2</translation>
        </message>
        <message>
            <source>VAR3</source>
            <translation>VAR3</translation>
        </message>
        <message>
            <source>VAR4</source>
            <translation>VAR4</translation>
        </message>
        <message>
            <source>Closed</source>
            <translation>Fermée</translation>
        </message>
        <message>
            <source>Opened</source>
            <translation>Ouverte</translation>
        </message>
        <message>
            <source>Moving</source>
            <translation>Manoeuvre</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>0..4%</source>
            <translation>0..4%</translation>
        </message>
        <message>
            <source>5..34%</source>
            <translation>5..34%</translation>
        </message>
        <message>
            <source>35..64%</source>
            <translation>35..64%</translation>
        </message>
        <message>
            <source>65..94%</source>
            <translation>65..94%</translation>
        </message>
        <message>
            <source>95..100%</source>
            <translation>95..100%</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Marche</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Arrêt</translation>
        </message>
        <message>
            <source>Incident</source>
            <translation>Incident</translation>
        </message>
        <message>
            <source>State 0</source>
            <translation>Etat 0</translation>
        </message>
        <message>
            <source>State 1</source>
            <translation>Etat 1</translation>
        </message>
        <message>
            <source>State 2</source>
            <translation>Etat 2</translation>
        </message>
        <message>
            <source>State 3</source>
            <translation>Etat 3</translation>
        </message>
        <message>
            <source>SECONDARY</source>
            <translation>SECONDAIRE</translation>
        </message>
        <message>
            <source>Border/Text=0</source>
            <translation>Bord/Texte=0</translation>
        </message>
        <message>
            <source>Border/Text=1</source>
            <translation>Bord/Texte=1</translation>
        </message>
        <message>
            <source>Border/Text=2</source>
            <translation>Bord/Texte=2</translation>
        </message>
        <message>
            <source>Border/Text=3</source>
            <translation>Bord/Texte=3</translation>
        </message>
        <message>
            <source>Border/Text=4</source>
            <translation>Bord/Texte=4</translation>
        </message>
        <message>
            <source>Background=0</source>
            <translation>Fond=0</translation>
        </message>
        <message>
            <source>Background=1</source>
            <translation>Fond=1</translation>
        </message>
        <message>
            <source>Background=2</source>
            <translation>Fond=2</translation>
        </message>
        <message>
            <source>Background=3</source>
            <translation>Fond=3</translation>
        </message>
        <message>
            <source>Background=4</source>
            <translation>Fond=4</translation>
        </message>
        <message>
            <source>V&lt;Mini</source>
            <translation>V&lt;Mini</translation>
        </message>
        <message>
            <source>Mini&lt;=V&lt;S1</source>
            <translation>Mini&lt;=V&lt; S1</translation>
        </message>
        <message>
            <source>S1&lt;=V&lt;S2</source>
            <translation>S1&lt;=V&lt;S2</translation>
        </message>
        <message>
            <source>S2&lt;=V&lt;Maxi</source>
            <translation>S2&lt;=V&lt;Maxi</translation>
        </message>
        <message>
            <source>V&gt;=Maxi</source>
            <translation>V&gt;=Maxi</translation>
        </message>
        <message>
            <source>1-20%</source>
            <translation>1-20%</translation>
        </message>
        <message>
            <source>21-40%</source>
            <translation>21-40%</translation>
        </message>
        <message>
            <source>41-60%</source>
            <translation>41-60%</translation>
        </message>
        <message>
            <source>61-80%</source>
            <translation>61-80%</translation>
        </message>
        <message>
            <source>81-100%</source>
            <translation>81-100%</translation>
        </message>
        <message>
            <source>0&lt;=V&lt;S1</source>
            <translation>0&lt;=V&lt;S1</translation>
        </message>
        <message>
            <source>S2&lt;=V&lt;S3</source>
            <translation>S2&lt;=V&lt;S3</translation>
        </message>
        <message>
            <source>S3&lt;=V&lt;Maxi</source>
            <translation>S3&lt;=V&lt;Maxi</translation>
        </message>
        <message>
            <source>S1&lt;=V&lt;Maxi</source>
            <translation>S1&lt;=V&lt;Maxi</translation>
        </message>
        <message>
            <source>Output Direction</source>
            <translation>Sens Sortie</translation>
        </message>
        <message>
            <source>Input Direction</source>
            <translation>Sens Entrée</translation>
        </message>
        <message>
            <source>Product Color</source>
            <translation>Product Color</translation>
        </message>
        <message>
            <source>Product Layer2</source>
            <translation>Product Layer2</translation>
        </message>
        <message>
            <source>Product Layer3</source>
            <translation>Product Layer3</translation>
        </message>
        <message>
            <source>Product Layer4</source>
            <translation>Product Layer4</translation>
        </message>
        <message>
            <source>Product Layer5</source>
            <translation>Product Layer5</translation>
        </message>
        <message>
            <source>Curve 1</source>
            <translation>Courbe 1</translation>
        </message>
        <message>
            <source>Curve 2</source>
            <translation>Courbe 2</translation>
        </message>
        <message>
            <source>Curve 3</source>
            <translation>Courbe 3</translation>
        </message>
        <message>
            <source>Background TB</source>
            <translation>Fond BT</translation>
        </message>
        <message>
            <source>Mini&lt;=V&lt;Threshold</source>
            <translation>Mini&lt;=V&lt;Seuil</translation>
        </message>
        <message>
            <source>Threshold&lt;=V&lt;Maxi</source>
            <translation>Seuil&lt;=V&lt;Maxi</translation>
        </message>
        <message>
            <source>V&lt;S1</source>
            <translation>V&lt;S1</translation>
        </message>
        <message>
            <source>V&gt;=S2</source>
            <translation>V&gt;=S2</translation>
        </message>
        <message>
            <source>COL0</source>
            <translation>COL0</translation>
        </message>
        <message>
            <source>COL1</source>
            <translation>COL1</translation>
        </message>
        <message>
            <source>COL2</source>
            <translation>COL2</translation>
        </message>
        <message>
            <source>COL3</source>
            <translation>COL3</translation>
        </message>
        <message>
            <source>WINDOW BACK</source>
            <translation>WINDOW BACK</translation>
        </message>
    </context>
</TS>
