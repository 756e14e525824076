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
    <name>GameOverDialog</name>
    <message>
        <source>Season history</source>
        <translation>Saisonverlauf</translation>
    </message>
    <message>
        <source>Look back over every season of this run before the game closes.</source>
        <translation>Schau dir jede Saison dieses Durchgangs an, bevor das Spiel schließt.</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>ok</source>
        <extracomment>The game over box&apos;s one button, written in small letters as the game always has</extracomment>
        <translation>ok</translation>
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
    <name>ResultDialog</name>
    <message>
        <source>Match result</source>
        <translation>Spielergebnis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Dein Team</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Opponent&apos;s score</source>
        <translation>Punkte des Gegners</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Expences:</source>
        <translation>Ausgaben:</translation>
    </message>
    <message>
        <source>Training:</source>
        <translation>Training:</translation>
    </message>
    <message>
        <source>Training expenses</source>
        <translation>Trainingskosten</translation>
    </message>
    <message>
        <source>Income:</source>
        <translation>Einnahmen:</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labor</translation>
    </message>
    <message>
        <source>Peyote</source>
        <translation>Peyote</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
</context>
<context>
    <name>SeasonEndDialog</name>
    <message>
        <source>End of the season</source>
        <translation>Ende der Saison</translation>
    </message>
    <message>
        <source>Season&apos;s end</source>
        <translation>Saisonende</translation>
    </message>
    <message>
        <source>Final place</source>
        <translation>Endplatzierung</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Preisgeld</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>game::Degrees</name>
    <message>
        <source>school dropout</source>
        <translation>Schulabbrecher</translation>
    </message>
    <message>
        <source>high school diploma</source>
        <translation>Abitur</translation>
    </message>
    <message>
        <source>college dropout</source>
        <translation>Studienabbrecher</translation>
    </message>
    <message>
        <source>Bachelor of Chemestry</source>
        <translation>Bachelor in Chemie</translation>
    </message>
    <message>
        <source>Master degree in Chemestry</source>
        <translation>Master in Chemie</translation>
    </message>
    <message>
        <source>Ph.D. in Chemestry</source>
        <translation>Doktor der Chemie</translation>
    </message>
    <message>
        <source>Masters degree in Chemestry</source>
        <translation>Master in Chemie</translation>
    </message>
</context>
<context>
    <name>game::Match</name>
    <message>
        <source>%1 makes a move to hang the flag !  </source>
        <comment>%1 is the name of the player carrying the flag</comment>
        <translation>%1 setzt an, die Flagge zu hissen !  </translation>
    </message>
    <message>
        <source>%1 is making for the flag.  </source>
        <comment>%1 is the name of the player running for the flag</comment>
        <translation>%1 rennt los, auf die Flagge zu.  </translation>
    </message>
    <message>
        <source>%1 spots %2 near a barricade</source>
        <comment>%1 and %2 are players&apos; names: %1 has %2 in sight</comment>
        <translation>%1 entdeckt %2 an einer Barrikade</translation>
    </message>
    <message>
        <source>%1 sees %2 running toward a barricade</source>
        <comment>%1 and %2 are players&apos; names: %1 has %2 in sight</comment>
        <translation>%1 sieht %2 zu einer Barrikade sprinten</translation>
    </message>
    <message>
        <source>%1 sees paint hit a tree right by him </source>
        <comment>%1 is the name of the player being stalked</comment>
        <translation>%1 sieht Farbe direkt neben sich an einen Baum klatschen </translation>
    </message>
    <message>
        <source>%1 feels some dude is about to tag him </source>
        <comment>%1 is the name of the player being stalked</comment>
        <translation>%1 spürt, dass ihn gleich irgendein Typ markiert </translation>
    </message>
    <message>
        <source>%1 takes the flag !!!</source>
        <comment>%1 is the name of the player who takes the other side&apos;s flag</comment>
        <translation>%1 holt die Flagge !!!</translation>
    </message>
    <message>
        <source>%1 took a hit in the mask</source>
        <comment>%1 is the name of the flag runner, tagged on his run</comment>
        <translation>%1 kassiert einen Treffer auf die Maske</translation>
    </message>
    <message>
        <source>%1 hangs the flag !!! </source>
        <comment>%1 is the name of the flag carrier, who wins the match with it</comment>
        <translation>%1 hisst die Flagge !!! </translation>
    </message>
    <message>
        <source>%1 decides to get closer and trash %2</source>
        <comment>%1 and %2 are players&apos; names: %1 goes for %2</comment>
        <translation>%1 pirscht sich ran und will %2 fertigmachen</translation>
    </message>
    <message>
        <source>%1 thinks he can tag %2</source>
        <comment>%1 and %2 are players&apos; names: %1 goes for %2</comment>
        <translation>%1 glaubt, er kann %2 markieren</translation>
    </message>
    <message>
        <source>%1 looks around but sees nobody</source>
        <comment>%1 is the name of the player being stalked</comment>
        <translation>%1 schaut sich um, sieht aber niemanden</translation>
    </message>
    <message>
        <source>%1 is tagged by %2</source>
        <comment>%1 is the name of the player hit with paint, %2 the shooter&apos;s</comment>
        <translation>%1 wird von %2 markiert</translation>
    </message>
    <message>
        <source>But %1 misses </source>
        <comment>%1 is the name of the shooter</comment>
        <translation>Aber %1 schießt daneben </translation>
    </message>
    <message>
        <source>%1 moves to a new position and avoids being tagged</source>
        <comment>%1 is the name of the player being stalked</comment>
        <translation>%1 wechselt die Position und entgeht dem Treffer</translation>
    </message>
    <message>
        <source>%1 is tagged by %2. %1 never saw it coming!!!</source>
        <comment>%1 is the name of the stalked player hit with paint, %2 the stalker&apos;s</comment>
        <translation>%1 wird von %2 markiert. %1 hat es nicht kommen sehen!!!</translation>
    </message>
</context>
<context>
    <name>game::Names</name>
    <message>
        <source>Your team</source>
        <translation>Dein Team</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Orb of Accuracy</source>
        <translation>Kugel der Treffsicherheit</translation>
    </message>
    <message>
        <source>Orb of Wisdom</source>
        <translation>Kugel der Weisheit</translation>
    </message>
    <message>
        <source>Orb of Lore</source>
        <translation>Kugel des Wissens</translation>
    </message>
    <message>
        <source>Orb of Chaos</source>
        <translation>Kugel des Chaos</translation>
    </message>
    <message>
        <source>Orb of Kravon</source>
        <translation>Kugel des Kravon</translation>
    </message>
    <message>
        <source>Orb of Training pool</source>
        <translation>Kugel der Trainingspunkte</translation>
    </message>
</context>
<context>
    <name>game::Season</name>
    <message>
        <source>Your team ends %1 season in %2 place</source>
        <comment>%1 is the number of the season, %2 the final place in the table</comment>
        <translation>Dein Team beendet die %1. Saison auf Platz %2</translation>
    </message>
    <message>
        <source>A sad day for your team</source>
        <comment>the heading of a relegation, which ends the run</comment>
        <translation>Ein trauriger Tag für dein Team</translation>
    </message>
    <message>
        <source>Your players are sorry they couldn&apos;t make it in paintball</source>
        <comment>said after a relegation</comment>
        <translation>Deine Spieler bedauern, dass sie es im Paintball nicht gepackt haben</translation>
    </message>
    <message>
        <source>It&apos;s all over</source>
        <comment>the last line of a relegation</comment>
        <translation>Es ist alles vorbei</translation>
    </message>
    <message>
        <source>Congratulations !!!</source>
        <comment>the heading of a season&apos;s end without relegation</comment>
        <translation>Glückwunsch !!!</translation>
    </message>
    <message>
        <source>You get $%1</source>
        <comment>%1 is the prize for the final place, in dollars</comment>
        <translation>Du bekommst $%1</translation>
    </message>
</context>
<context>
    <name>game::Sponsors</name>
    <message>
        <source>%1 agrees</source>
        <comment>%1 is the sponsor&apos;s company name</comment>
        <translation>%1 sagt zu</translation>
    </message>
    <message>
        <source>%1 is not convinced</source>
        <comment>%1 is the sponsor&apos;s company name</comment>
        <translation>%1 ist nicht überzeugt</translation>
    </message>
</context>
<context>
    <name>game::Week</name>
    <message>
        <source>Your team loses the game and gets %1$ for it</source>
        <comment>%1 is the amount of dollars; the $ stands after it here</comment>
        <translation>Dein Team verliert das Spiel und bekommt %1$ dafür</translation>
    </message>
    <message>
        <source>Your team ties the game and gets %1$ for it</source>
        <comment>%1 is the amount of dollars; the $ stands after it here</comment>
        <translation>Dein Team spielt unentschieden und bekommt %1$ dafür</translation>
    </message>
    <message>
        <source>Your team wins the game and gets $%1 for it</source>
        <comment>%1 is the amount of dollars</comment>
        <translation>Dein Team gewinnt das Spiel und bekommt $%1 dafür</translation>
    </message>
    <message>
        <source>%1 donates: $%2</source>
        <comment>%1 is the sponsor&apos;s company name, %2 the amount of dollars</comment>
        <translation>%1 spendet: $%2</translation>
    </message>
    <message>
        <source>Peyote cactus production brings $%1</source>
        <comment>%1 is the plantation&apos;s income in dollars</comment>
        <translation>Die Peyote-Kaktus-Plantage bringt $%1</translation>
    </message>
    <message>
        <source>Some dude broke into the lab and stole Kravon.</source>
        <comment>the laboratory&apos;s week: no income, the Kravon is stolen</comment>
        <translation>Irgendein Typ ist ins Labor eingebrochen und hat Kravon geklaut.</translation>
    </message>
    <message>
        <source>Kravon lab brings $%1</source>
        <comment>%1 is the laboratory&apos;s income in dollars</comment>
        <translation>Das Kravon-Labor bringt $%1</translation>
    </message>
    <message>
        <source>You got no more cash to manage the team.</source>
        <comment>the first line of the game over</comment>
        <translation>Du hast kein Geld mehr, um das Team zu führen.</translation>
    </message>
    <message>
        <source>It sucks, but the game is over!</source>
        <comment>the second line of the game over</comment>
        <translation>Echt übel, aber das Spiel ist vorbei!</translation>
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
    <name>ui::NextGamePage</name>
    <message>
        <source>Your player, position %1</source>
        <translation>Dein Spieler, Position %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s player, position %1</source>
        <translation>Spieler des Gegners, Position %1</translation>
    </message>
    <message>
        <source>Your player %1 in the match</source>
        <translation>Dein Spieler %1 im Spiel</translation>
    </message>
    <message>
        <source>Opponent&apos;s player %1 in the match</source>
        <translation>Spieler %1 des Gegners im Spiel</translation>
    </message>
    <message>
        <source>got the flag</source>
        <extracomment>A player&apos;s state on the match board: he carries the other side&apos;s flag</extracomment>
        <translation>hat die Flagge</translation>
    </message>
    <message>
        <source>tagged</source>
        <translation>markiert</translation>
    </message>
    <message>
        <source>A match minute every %1 seconds: the whole match in %2 seconds at most, for those who follow every shot.</source>
        <extracomment>%1 and %2 are numbers of seconds</extracomment>
        <translation>Eine Spielminute alle %1 Sekunden: das ganze Spiel in höchstens %2 Sekunden, für alle, die jeden Schuss verfolgen.</translation>
    </message>
    <message>
        <source>A match minute every %1 seconds: the whole match in %2 seconds at most.</source>
        <extracomment>%1 and %2 are numbers of seconds</extracomment>
        <translation>Eine Spielminute alle %1 Sekunden: das ganze Spiel in höchstens %2 Sekunden.</translation>
    </message>
    <message>
        <source>%1 minutes at most.</source>
        <extracomment>%1 is the number of minutes a match lasts at most (15)</extracomment>
        <translation>Höchstens %1 Minuten.</translation>
    </message>
    <message>
        <source>It ends at once when a flag is hung</source>
        <translation>Es endet sofort, wenn eine Flagge gehisst wird</translation>
    </message>
    <message>
        <source>or all %1 players of a side are tagged.</source>
        <extracomment>%1 is the number of players of a side (5); this line follows the one before</extracomment>
        <translation>oder alle %1 Spieler einer Seite markiert sind.</translation>
    </message>
    <message>
        <source>Your score</source>
        <translation>Deine Punkte</translation>
    </message>
    <message>
        <source>Opponent&apos;s score</source>
        <translation>Punkte des Gegners</translation>
    </message>
    <message>
        <source>Home team</source>
        <translation>Heimteam</translation>
    </message>
    <message>
        <source>Away team</source>
        <translation>Gastteam</translation>
    </message>
    <message>
        <source>vs</source>
        <extracomment>Between the home team&apos;s and the away team&apos;s names on the board</extracomment>
        <translation>gegen</translation>
    </message>
    <message>
        <source>The teams are waiting for the whistle</source>
        <translation>Die Teams warten auf den Anpfiff</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>The mark over the match clock while the match is paused</extracomment>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>Match paused</source>
        <translation>Spiel pausiert</translation>
    </message>
    <message>
        <source>Match minute</source>
        <translation>Spielminute</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Week of the next match</source>
        <translation>Woche des nächsten Spiels</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Blow the whistle: the match starts and runs minute by minute.
Shortcut: S</source>
        <translation>Pfeif an: Das Spiel beginnt und läuft Minute für Minute.
Tastenkürzel: S</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop the clock. The match waits where it is until you press Pause again.</source>
        <translation>Hält die Uhr an. Das Spiel wartet, wo es ist, bis du wieder auf Pause drückst.</translation>
    </message>
    <message>
        <source>Skip to the end</source>
        <translation>Rest überspringen</translation>
    </message>
    <message>
        <source>Play the rest of the match at once, as the clock plays it at Normal speed, and go straight to the result.
Shortcut: E</source>
        <translation>Spielt den Rest des Spiels auf einmal, so wie die Uhr ihn bei normalem Tempo spielt, und geht direkt zum Ergebnis.
Tastenkürzel: E</translation>
    </message>
    <message>
        <source>Game speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>How fast the match runs. You can change it at any time, even in the middle of a match.</source>
        <translation>Wie schnell das Spiel läuft. Du kannst es jederzeit ändern, auch mitten im Spiel.</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Game speed: %1</source>
        <extracomment>%1 is the speed&apos;s name: Fast, Normal or Slow</extracomment>
        <translation>Spieltempo: %1</translation>
    </message>
    <message>
        <source>The match</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>The match so far</source>
        <translation>Das Spiel bisher</translation>
    </message>
    <message>
        <source>Every line of the commentary with its minute, the newest at the bottom.</source>
        <translation>Jede Zeile des Kommentars mit ihrer Minute, die neueste unten.</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>The match line by line, with the minute and the score; C brings the keyboard here</source>
        <extracomment>C is the key that brings the keyboard to the commentary list</extracomment>
        <translation>Das Spiel Zeile für Zeile, mit Minute und Spielstand; C bringt die Tastatur hierher</translation>
    </message>
    <message>
        <source>Final whistle: %1 %2, %3 %4</source>
        <extracomment>The match log&apos;s last line: %1 and %3 are the teams&apos; names, %2 and %4 their scores</extracomment>
        <translation>Abpfiff: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>%1&apos; %2 - score: you %3, %4 %5</source>
        <extracomment>A line of the commentary list: %1 is the minute, %2 the line, %3 the own team&apos;s score, %4 the opponent&apos;s name, %5 the opponent&apos;s score</extracomment>
        <translation>%1&apos; %2 - Stand: du %3, %4 %5</translation>
    </message>
    <message>
        <source>The last match</source>
        <translation>Das letzte Spiel</translation>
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
