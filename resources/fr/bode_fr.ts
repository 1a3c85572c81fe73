<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
    <context>
        <name>fonction_choix</name>
        <message>
            <source>Functions</source>
            <translation>Fonctions</translation>
        </message>
    </context>
    <context>
        <name>renseigne_fct</name>
        <message>
            <source>Function Properties</source>
            <translation>Propriétés Fonction</translation>
        </message>
        <message>
            <source>Commentary</source>
            <translation>Commentaire</translation>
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
            <source>No card configured or unavailable parameter</source>
            <translation>Pas de carte configurée ou paramètre indisponible</translation>
        </message>
        <message>
            <source>Function block error</source>
            <translation>Erreur bloc fonction</translation>
        </message>
    </context>
    <context>
        <name>couple_fct</name>
        <message>
            <source>Time Ti (end=-1)/ Instruction Vi</source>
            <translation>Temps Ti (fin=-1)/ Consigne Vi</translation>
        </message>
        <message>
            <source>Degree Ni (end=-1) / Coeff. Ci</source>
            <translation>Degré Ni (fin=-1) / Coeff. Ci</translation>
        </message>
    </context>
    <context>
        <name>pid_rens</name>
        <message>
            <source>P, I, D Outvalues</source>
            <translation>Sorties P, I, D</translation>
        </message>
    </context>
    <context>
        <name>bode_trace</name>
        <message>
            <source>Saturations ?</source>
            <translation>Saturations ?</translation>
        </message>
        <message>
            <source>Bode Diagram</source>
            <translation>Diagramme de Bode</translation>
        </message>
        <message>
            <source>Gain(dB)</source>
            <translation>Gain(dB)</translation>
        </message>
        <message>
            <source>Phase(°)</source>
            <translation>Phase(°)</translation>
        </message>
        <message>
            <source>Omega (Np=%d Ne=%.1f A=%.2f)</source>
            <translation>Oméga (Np=%d Ne=%.1f A=%.2f)</translation>
        </message>
        <message>
            <source>Bode %d/%d  W(Rd/s)=%.5f  [Esc] stops</source>
            <translation>Bode %d/%d  W(Rd/s)=%.5f  [Echap] arrête</translation>
        </message>
    </context>
    <context>
        <name>page_fonction</name>
        <message>
            <source>Bode function</source>
            <translation>Fonction Bode</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Début</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Arrêtée</translation>
        </message>
        <message>
            <source>Connections Error</source>
            <translation>Erreur Connexions</translation>
        </message>
        <message>
            <source>Scale Gain/Phase error</source>
            <translation>Erreur Echelle Gain/Phase</translation>
        </message>
        <message>
            <source>Bode parameter error</source>
            <translation>Erreur paramètre Bode</translation>
        </message>
        <message>
            <source>Samples must lie between 90 and 1000000</source>
            <translation>Le nombre d'échantillons doit être entre 90 et 1000000</translation>
        </message>
        <message>
            <source>Omega min must be above 0</source>
            <translation>Oméga min doit être supérieur à 0</translation>
        </message>
        <message>
            <source>Omega max must not be below Omega min</source>
            <translation>Oméga max ne doit pas être inférieur à Oméga min</translation>
        </message>
        <message>
            <source>Decade Points must be at least 1</source>
            <translation>Points par décade doit valoir au moins 1</translation>
        </message>
        <message>
            <source>Only the first 1000 frequencies are measured</source>
            <translation>Seules les 1000 premières fréquences sont mesurées</translation>
        </message>
    </context>
</TS>
