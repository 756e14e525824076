<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The game&apos;s language: the desktop&apos;s, or one of these whatever the desktop uses. The change is made at once, in every window.</source>
        <translation>Die Sprache des Spiels: die des Desktops oder eine dieser Sprachen, ganz gleich, was der Desktop nutzt. Der Wechsel gilt sofort, in jedem Fenster.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>The name of this translation&apos;s language, written in it: &quot;Deutsch&quot; for German.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Not while the match is under way</source>
        <translation>Nicht, während das Spiel läuft</translation>
    </message>
    <message>
        <source>At least one of your players got no marker</source>
        <translation>Mindestens einer deiner Spieler hat keinen Markierer</translation>
    </message>
    <message>
        <source>The selected player has a marker: sell it first</source>
        <translation>Der gewählte Spieler hat schon einen Markierer: verkaufe ihn zuerst</translation>
    </message>
    <message>
        <source>Select a player first to sell his marker</source>
        <translation>Wähle zuerst einen Spieler, dessen Markierer du verkaufen willst</translation>
    </message>
    <message>
        <source>The selected player has no marker worth selling</source>
        <translation>Der gewählte Spieler hat keinen Markierer, der sich verkaufen ließe</translation>
    </message>
    <message>
        <source>Each orb is sold once a game</source>
        <translation>Jede Kugel gibt es nur einmal pro Spiel</translation>
    </message>
    <message>
        <source>This position has its deal until the next match is over</source>
        <translation>Diese Position hat ihre Abmachung, bis das nächste Spiel vorbei ist</translation>
    </message>
    <message>
        <source>The search is used up for this week</source>
        <translation>Die Suche ist für diese Woche verbraucht</translation>
    </message>
    <message>
        <source>Nobody is waiting to be hired</source>
        <translation>Niemand wartet darauf, eingestellt zu werden</translation>
    </message>
    <message>
        <source>A sponsor has signed, so no other may be asked</source>
        <translation>Ein Sponsor hat unterschrieben, also darf kein anderer gefragt werden</translation>
    </message>
    <message>
        <source>A sponsor has been asked already</source>
        <translation>Ein Sponsor wurde schon gefragt</translation>
    </message>
    <message>
        <source>Only the sponsor who signed can be dumped</source>
        <translation>Nur der Sponsor, der unterschrieben hat, kann gefeuert werden</translation>
    </message>
    <message>
        <source>The options are settled once a match has ended</source>
        <translation>Die Optionen stehen fest, sobald ein Spiel beendet ist</translation>
    </message>
    <message>
        <source>%1 costs %2; you have %3</source>
        <extracomment>%1 is what the player tried to buy (&quot;The Basic gun&quot;), %2 its price, %3 the cash.</extracomment>
        <translation>%1 kostet %2; du hast %3</translation>
    </message>
    <message>
        <source>This</source>
        <translation>Das</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Scout</source>
        <translation>Scouting</translation>
    </message>
    <message>
        <source>Paintball Gear</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Finances</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>League table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Spielplan</translation>
    </message>
    <message>
        <source>Next game</source>
        <translation>Nächstes Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Season &amp;history</source>
        <translation>&amp;Saisonverlauf</translation>
    </message>
    <message>
        <source>How to &amp;play</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Leave the league? Every season you played is lost.</source>
        <translation>Die Liga verlassen? Jede gespielte Saison geht verloren.</translation>
    </message>
    <message>
        <source>Leave the league?</source>
        <translation>Die Liga verlassen?</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Dein Team</translation>
    </message>
    <message>
        <source>News of your last action</source>
        <translation>Was deine letzte Aktion bewirkt hat</translation>
    </message>
    <message>
        <source>Cash:</source>
        <translation>Kasse:</translation>
    </message>
    <message>
        <source>Week:</source>
        <translation>Woche:</translation>
    </message>
    <message>
        <source>Season:</source>
        <translation>Saison:</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>No marker alert</source>
        <translation>Kein Markierer!</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
</context>
<context>
    <name>ui::CommandLine</name>
    <message>
        <source>Displays these options.</source>
        <translation>Zeigt diese Optionen an.</translation>
    </message>
    <message>
        <source>Displays the release.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
    <message>
        <source>%1, a paintball league management game.
The options every Qt program takes (-platform, -style, ...) work too.</source>
        <extracomment>%1 is the game&apos;s name and version, &quot;Vornhelm 4.3&quot;.</extracomment>
        <translation>%1, ein Manager-Spiel um eine Paintball-Liga.
Die Optionen, die jedes Qt-Programm kennt (-platform, -style, ...), gelten auch.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the command line.</extracomment>
        <translation>%1: %2
&apos;%1 --help&apos; zeigt die Optionen.
</translation>
    </message>
    <message>
        <source>%1: takes no arguments, but was given &apos;%2&apos;
Try &apos;%1 --help&apos; for the options.
</source>
        <extracomment>%1 is the program&apos;s name, %2 the arguments it was given.</extracomment>
        <translation>%1: nimmt keine Argumente, bekam aber &apos;%2&apos;
&apos;%1 --help&apos; zeigt die Optionen.
</translation>
    </message>
</context>
<context>
    <name>ui::Controls</name>
    <message>
        <source>Swap the markers of positions %1 and %2</source>
        <extracomment>%1 and %2 are the numbers of two neighbouring positions.</extracomment>
        <translation>Die Markierer der Positionen %1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Players %1 and %2 hand each other their markers. Nobody changes position.</source>
        <translation>Die Spieler %1 und %2 geben sich gegenseitig ihre Markierer. Niemand wechselt die Position.</translation>
    </message>
    <message>
        <source>%1th</source>
        <extracomment>A place in the table: 4th, 11th, 25th.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>A place in the table: 1st, 21st.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>A place in the table: 2nd, 22nd.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>A place in the table: 3rd, 23rd.</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>How a reader hears a choice: the group&apos;s title, then the item (&quot;Difficulty: Easy&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The game&apos;s colours: as the desktop&apos;s scheme asks (light, dark or high contrast), or one of them whatever the desktop shows.</source>
        <translation>Die Farben des Spiels: wie es das Farbschema des Desktops verlangt (hell, dunkel oder hoher Kontrast), oder eines davon, ganz gleich, was der Desktop zeigt.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Colours: %1</source>
        <extracomment>%1 is one of the colour choices.</extracomment>
        <translation>Farben: %1</translation>
    </message>
</context>
<context>
    <name>ui::Pictures</name>
    <message>
        <source>%1, the O a paintball splat</source>
        <extracomment>%1 is the game&apos;s name and version, &quot;Vornhelm 4.3&quot;.</extracomment>
        <translation>%1, das O ein Paintball-Farbklecks</translation>
    </message>
    <message>
        <source>A bold V on a paint splat</source>
        <translation>Ein kräftiges V auf einem Farbklecks</translation>
    </message>
    <message>
        <source>A plain little pistol with a round hopper</source>
        <translation>Eine schlichte kleine Pistole mit rundem Hopper</translation>
    </message>
    <message>
        <source>A blue club marker with a box hopper and a small bottle</source>
        <translation>Ein blauer Vereinsmarkierer mit Kastenhopper und kleiner Flasche</translation>
    </message>
    <message>
        <source>An olive long-barrelled marker with a scope, a stock and a bipod</source>
        <translation>Ein olivgrüner Markierer mit langem Lauf, Zielfernrohr, Schaft und Zweibein</translation>
    </message>
    <message>
        <source>A sleek white electronic marker with cyan lights</source>
        <translation>Ein schnittiger weißer Elektronikmarkierer mit cyanfarbenen Lichtern</translation>
    </message>
    <message>
        <source>A fast orange pump marker with cheetah spots</source>
        <translation>Ein schneller orangefarbener Pumpmarkierer mit Gepardenflecken</translation>
    </message>
    <message>
        <source>A teal marker with a toothed jaw at the muzzle</source>
        <translation>Ein petrolfarbener Markierer mit einem Zahnmaul an der Mündung</translation>
    </message>
    <message>
        <source>A faceted purple tournament marker with a chrome barrel</source>
        <translation>Ein facettierter violetter Turniermarkierer mit Chromlauf</translation>
    </message>
    <message>
        <source>A green snake-scaled pump marker with a viper&apos;s head at the muzzle</source>
        <translation>Ein grüner Pumpmarkierer mit Schlangenschuppen und einem Vipernkopf an der Mündung</translation>
    </message>
    <message>
        <source>An angular black marker with yellow lightning bolts</source>
        <translation>Ein kantiger schwarzer Markierer mit gelben Blitzen</translation>
    </message>
    <message>
        <source>A very long blood-red marker licked by flames</source>
        <translation>Ein sehr langer blutroter Markierer, von Flammen umzüngelt</translation>
    </message>
    <message>
        <source>A huge spiked black marker with glowing red circuits and horns</source>
        <translation>Ein riesiger schwarzer Stachelmarkierer mit rot glühenden Schaltkreisen und Hörnern</translation>
    </message>
    <message>
        <source>A red orb with a crosshair inside</source>
        <translation>Eine rote Kugel mit einem Fadenkreuz darin</translation>
    </message>
    <message>
        <source>A blue orb holding an owl&apos;s eye</source>
        <translation>Eine blaue Kugel mit einem Eulenauge darin</translation>
    </message>
    <message>
        <source>A green orb holding an open book</source>
        <translation>Eine grüne Kugel mit einem offenen Buch darin</translation>
    </message>
    <message>
        <source>A purple-black orb with a swirl</source>
        <translation>Eine violett-schwarze Kugel mit einem Wirbel</translation>
    </message>
    <message>
        <source>An amber orb holding a bubbling flask</source>
        <translation>Eine bernsteinfarbene Kugel mit einem blubbernden Kolben darin</translation>
    </message>
    <message>
        <source>A cyan orb holding a droplet with a plus</source>
        <translation>Eine cyanfarbene Kugel mit einem Tropfen und einem Plus darin</translation>
    </message>
    <message>
        <source>The Kravon laboratory: a flask bubbling green over a burner</source>
        <translation>Das Kravon-Labor: ein Kolben, der grün über einem Brenner blubbert</translation>
    </message>
    <message>
        <source>The peyote plantation: rows of flowering cacti in the desert sun</source>
        <translation>Die Peyote-Plantage: Reihen blühender Kakteen in der Wüstensonne</translation>
    </message>
    <message>
        <source>The gold cup for first place</source>
        <translation>Der goldene Pokal für den ersten Platz</translation>
    </message>
    <message>
        <source>The silver cup for second place</source>
        <translation>Der silberne Pokal für den zweiten Platz</translation>
    </message>
    <message>
        <source>The bronze cup for third place</source>
        <translation>Der bronzene Pokal für den dritten Platz</translation>
    </message>
    <message>
        <source>A masked player taking aim</source>
        <translation>Ein maskierter Spieler, der zielt</translation>
    </message>
    <message>
        <source>The flag hung on its pole</source>
        <translation>Die Flagge, gehisst an ihrem Mast</translation>
    </message>
    <message>
        <source>A paint splat on a barricade</source>
        <translation>Ein Farbklecks auf einer Barrikade</translation>
    </message>
    <message>
        <source>A masked player at port arms among old paint splats</source>
        <translation>Ein maskierter Spieler mit vorgehaltenem Markierer zwischen alten Farbklecksen</translation>
    </message>
    <message>
        <source>A player shooting at a target board among training cones</source>
        <translation>Ein Spieler, der zwischen Trainingshütchen auf eine Zielscheibe schießt</translation>
    </message>
</context>
</TS>
