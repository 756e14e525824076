<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Vornhelm %1</source>
        <extracomment>The game&apos;s name with its release: %1 is the version (&quot;4.3&quot;)</extracomment>
        <translation>Vornhelm %1</translation>
    </message>
    <message>
        <source>Written and drawn by the Vornhelm league crew</source>
        <translation>Geschrieben und gezeichnet von der Crew der Vornhelm-Liga</translation>
    </message>
    <message>
        <source>Mail to the support</source>
        <translation>Mail an den Support</translation>
    </message>
</context>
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
        <translation>OK</translation>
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
        <source>At least one of your players got no marker</source>
        <translation>Mindestens einer deiner Spieler hat keinen Markierer</translation>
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
    <message>
        <source>Scroll Left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <source>Every season of this game is lost.</source>
        <translation>Jede Saison dieses Spiels geht verloren.</translation>
    </message>
    <message>
        <source>A new game has begun</source>
        <translation>Ein neues Spiel hat begonnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The options are closed</source>
        <translation>Die Optionen sind geschlossen</translation>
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
    <name>TrophyRoom</name>
    <message>
        <source>Trophy room</source>
        <translation>Trophäenraum</translation>
    </message>
    <message>
        <source>%1 place trophy</source>
        <extracomment>The cup of a prize place: %1 is the place&apos;s number</extracomment>
        <translation>Pokal für Platz %1</translation>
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
    <name>ui::BudgetCard</name>
    <message>
        <source>Next week&apos;s bills</source>
        <translation>Rechnungen der nächsten Woche</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Next week&apos;s bills: $0, no training is ordered; you have %1.</source>
        <extracomment>%1 is the cash the club has (&quot;$2000&quot;)</extracomment>
        <translation>Rechnungen der nächsten Woche: $0, kein Training bestellt; du hast %1.</translation>
    </message>
    <message>
        <source>Next week&apos;s bills: %1 (shooting training %2, tactics training %3); you have %4.</source>
        <extracomment>%1 is the week&apos;s whole bill (&quot;$480&quot;), %2 and %3 its two parts, %4 the cash (&quot;$463&quot;)</extracomment>
        <translation>Rechnungen der nächsten Woche: %1 (Schießtraining %2, Taktiktraining %3); du hast %4.</translation>
    </message>
    <message>
        <source>Next week&apos;s bills are %1; you have %2. A week without income ends the game.</source>
        <extracomment>%1 is the next week&apos;s bills (&quot;$480&quot;), %2 the cash the club has (&quot;$463&quot;)</extracomment>
        <translation>Die Rechnungen der nächsten Woche betragen %1; du hast %2. Eine Woche ohne Einnahmen beendet das Spiel.</translation>
    </message>
</context>
<context>
    <name>ui::CareerFile</name>
    <message>
        <source>“%1” is empty: it holds no career.</source>
        <translation>Die Datei „%1“ ist leer: Sie enthält keine Karriere.</translation>
    </message>
    <message>
        <source>“%1” is far larger than any career could be, so it is not one.</source>
        <translation>Die Datei „%1“ ist weit größer, als eine Karriere je sein könnte, und enthält daher keine.</translation>
    </message>
    <message>
        <source>“%1” is damaged or cut short: it cannot be read as a career.</source>
        <translation>Die Datei „%1“ ist beschädigt oder abgeschnitten: Sie lässt sich nicht als Karriere lesen.</translation>
    </message>
    <message>
        <source>“%1” is not a Vornhelm career.</source>
        <translation>Die Datei „%1“ enthält keine Vornhelm-Karriere.</translation>
    </message>
    <message>
        <source>“%1” was saved by a newer Vornhelm, which this one cannot open.</source>
        <translation>Die Datei „%1“ wurde von einem neueren Vornhelm gespeichert und lässt sich mit diesem nicht öffnen.</translation>
    </message>
    <message>
        <source>“%1” is damaged: a part of the career is missing.</source>
        <translation>Die Datei „%1“ ist beschädigt: Ein Teil der Karriere fehlt.</translation>
    </message>
    <message>
        <source>“%1” is damaged: a part of the career holds the wrong kind of value.</source>
        <translation>Die Datei „%1“ ist beschädigt: Ein Teil der Karriere enthält einen Wert der falschen Art.</translation>
    </message>
    <message>
        <source>“%1” is damaged: a number in it lies outside what the league&apos;s rules allow.</source>
        <translation>Die Datei „%1“ ist beschädigt: Eine Zahl darin liegt außerhalb dessen, was die Regeln der Liga erlauben.</translation>
    </message>
    <message>
        <source>“%1” is damaged: a name or a list in it is longer than the league&apos;s rules allow.</source>
        <translation>Die Datei „%1“ ist beschädigt: Ein Name oder eine Liste darin ist länger, als die Regeln der Liga erlauben.</translation>
    </message>
    <message>
        <source>“%1” is damaged: parts of the career that belong together disagree.</source>
        <translation>Die Datei „%1“ ist beschädigt: Teile der Karriere, die zusammengehören, passen nicht zueinander.</translation>
    </message>
    <message>
        <source>“%1” could not be opened.</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Saving and opening wait until the match is over</source>
        <translation>Speichern und Öffnen warten, bis das Spiel vorbei ist</translation>
    </message>
    <message>
        <source>Vornhelm careers (*.vornhelm)</source>
        <translation>Vornhelm-Karrieren (*.vornhelm)</translation>
    </message>
    <message>
        <source>Save the career</source>
        <translation>Karriere speichern</translation>
    </message>
    <message>
        <source>Open a career</source>
        <translation>Karriere öffnen</translation>
    </message>
    <message>
        <source>The fault is at “%1”.</source>
        <extracomment>%1 is where in the file the fault is, as the file names it (&quot;state.cash&quot;)</extracomment>
        <translation>Der Fehler liegt bei „%1“.</translation>
    </message>
    <message>
        <source>“%1” is a folder, not a career.</source>
        <translation>„%1“ ist ein Ordner, keine Karriere.</translation>
    </message>
    <message>
        <source>“%1” is not a file but a device.</source>
        <translation>„%1“ ist keine Datei, sondern ein Gerät.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;No such file or directory&quot;)</extracomment>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Career file</source>
        <translation>Karrieredatei</translation>
    </message>
    <message>
        <source>Save after every week</source>
        <translation>Nach jeder Woche speichern</translation>
    </message>
    <message>
        <source>Once the career has a file, every settled week is saved to it: a crash or a power cut costs at most the week being played.</source>
        <translation>Sobald die Karriere eine Datei hat, wird jede abgerechnete Woche darin gespeichert: Ein Absturz oder ein Stromausfall kostet höchstens die laufende Woche.</translation>
    </message>
    <message>
        <source>&amp;Career</source>
        <translation>&amp;Karriere</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Opens a career saved before.</source>
        <translation>Öffnet eine früher gespeicherte Karriere.</translation>
    </message>
    <message>
        <source>Saves the career to its file; the first time, asks where.</source>
        <translation>Speichert die Karriere in ihrer Datei; beim ersten Mal wird nach dem Ort gefragt.</translation>
    </message>
    <message>
        <source>Saves the career to a file of another name.</source>
        <translation>Speichert die Karriere in einer Datei mit anderem Namen.</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <extracomment>The window&apos;s title for a career saved in a file: %1 is the file&apos;s name, [*] is where a mark shows changes not yet saved, %2 is the game&apos;s name and release</extracomment>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Die Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The match under way is not saved: the career is saved as it was at kick-off.</source>
        <translation>Das laufende Spiel wird nicht gespeichert: Die Karriere wird so gespeichert, wie sie beim Anpfiff war.</translation>
    </message>
    <message>
        <source>Career not opened</source>
        <translation>Karriere nicht geöffnet</translation>
    </message>
    <message>
        <source>%1 was not opened</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1 wurde nicht geöffnet</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>„%1“ gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>the match under way cannot be saved</source>
        <translation>das laufende Spiel lässt sich nicht speichern</translation>
    </message>
    <message>
        <source>Career not saved</source>
        <translation>Karriere nicht gespeichert</translation>
    </message>
    <message>
        <source>The career could not be saved to “%1”: %2.
Any file saved there before is as it was.</source>
        <extracomment>%1 is the file, %2 the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Die Karriere konnte nicht in „%1“ gespeichert werden: %2.
Eine dort früher gespeicherte Datei ist unverändert.</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1 wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>In %1 gespeichert</translation>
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
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A career saved before (a .vornhelm file), to play on.</source>
        <translation>Eine früher gespeicherte Karriere (eine .vornhelm-Datei), um sie weiterzuspielen.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>%1: opens one career file, but was given &apos;%2&apos;
Try &apos;%1 --help&apos; for the options.
</source>
        <extracomment>%1 is the program&apos;s name, %2 the arguments it was given.</extracomment>
        <translation>%1: öffnet eine Karrieredatei, bekam aber &apos;%2&apos;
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
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::FinancesPage</name>
    <message>
        <source>a point</source>
        <translation>einen Punkt</translation>
    </message>
    <message>
        <source>two points</source>
        <translation>zwei Punkte</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>The fee is paid whatever he answers. %1 signs a team that has gone %2 matches without a loss (%3 with some luck) and has gathered at least %4 a week this season. Even then he turns down %5 applications in %6.</source>
        <extracomment>A sponsor&apos;s terms: %1 is his name, %2 and %3 numbers of matches, %4 league points (&quot;a point&quot;, &quot;two points&quot;, &quot;3 points&quot;), %5 in %6 a share of his answers</extracomment>
        <translation>Die Gebühr ist fällig, was immer er antwortet. %1 nimmt ein Team unter Vertrag, das %2 Spiele ohne Niederlage hinter sich hat (%3 mit etwas Glück) und in dieser Saison mindestens %4 pro Woche geholt hat. Selbst dann lehnt er %5 von %6 Bewerbungen ab.</translation>
    </message>
    <message>
        <source>Chemist</source>
        <translation>Chemiker</translation>
    </message>
    <message>
        <source>Chemist&apos;s degree</source>
        <translation>Abschluss des Chemikers</translation>
    </message>
    <message>
        <source>Chemist&apos;s experience</source>
        <translation>Erfahrung des Chemikers</translation>
    </message>
    <message>
        <source>Chemist&apos;s knowledge of chemistry</source>
        <translation>Chemiekenntnisse des Chemikers</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Kandidat</translation>
    </message>
    <message>
        <source>Candidate chemist</source>
        <translation>Chemiker-Kandidat</translation>
    </message>
    <message>
        <source>Candidate&apos;s degree</source>
        <translation>Abschluss des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate&apos;s experience</source>
        <translation>Erfahrung des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate&apos;s knowledge of chemistry</source>
        <translation>Chemiekenntnisse des Kandidaten</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Knowledge of chemistry</source>
        <translation>Chemiekenntnisse</translation>
    </message>
    <message>
        <source>You can raise money by making Kravon, getting sponsor&apos;s support and growing peyote cactuses</source>
        <translation>Geld bringen dir Kravon aus dem Labor, die Hilfe eines Sponsors und der Anbau von Peyote-Kakteen</translation>
    </message>
    <message>
        <source>Upgrade Lab security to lower the likelihood of theft.</source>
        <translation>Bau die Sicherheit des Labors aus, dann wird seltener gestohlen.</translation>
    </message>
    <message>
        <source>Before you apply for sponsorship be sure your team is performing well. </source>
        <translation>Bevor du dich um einen Sponsor bewirbst, sorg dafür, dass dein Team gut spielt. </translation>
    </message>
    <message>
        <source>Finances</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Kravon laboratory</source>
        <translation>Kravon-Labor</translation>
    </message>
    <message>
        <source>Sponsors</source>
        <translation>Sponsoren</translation>
    </message>
    <message>
        <source>Peyote production</source>
        <translation>Peyote-Anbau</translation>
    </message>
    <message>
        <source>Chemist search</source>
        <translation>Chemikersuche</translation>
    </message>
    <message>
        <source>The laboratory</source>
        <translation>Das Labor</translation>
    </message>
    <message>
        <source>Lab level:</source>
        <translation>Laborstufe:</translation>
    </message>
    <message>
        <source>Lab level</source>
        <translation>Laborstufe</translation>
    </message>
    <message>
        <source>Lab upgrade</source>
        <translation>Labor ausbauen</translation>
    </message>
    <message>
        <source>A bigger lab makes more Kravon: the average income a week grows with every level.</source>
        <translation>Ein größeres Labor macht mehr Kravon: Die durchschnittlichen Einnahmen pro Woche steigen mit jeder Stufe.</translation>
    </message>
    <message>
        <source>Price of the next lab level</source>
        <translation>Preis der nächsten Laborstufe</translation>
    </message>
    <message>
        <source>Security level:</source>
        <translation>Sicherheitsstufe:</translation>
    </message>
    <message>
        <source>Security level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>Security upgrade</source>
        <translation>Sicherheit ausbauen</translation>
    </message>
    <message>
        <source>Guards and locks against the thieves who break in and steal the week&apos;s Kravon.</source>
        <translation>Wachen und Schlösser gegen die Diebe, die einbrechen und das Kravon der Woche stehlen.</translation>
    </message>
    <message>
        <source>Price of the next security level</source>
        <translation>Preis der nächsten Sicherheitsstufe</translation>
    </message>
    <message>
        <source>average income a week:</source>
        <translation>Im Schnitt pro Woche:</translation>
    </message>
    <message>
        <source>Average lab income a week</source>
        <translation>Laboreinnahmen im Schnitt pro Woche</translation>
    </message>
    <message>
        <source>The lab pays from the first upgrade on, after every match.</source>
        <translation>Das Labor zahlt ab dem ersten Ausbau, nach jedem Spiel.</translation>
    </message>
    <message>
        <source>Your chemist</source>
        <translation>Dein Chemiker</translation>
    </message>
    <message>
        <source>Your sponsor:</source>
        <translation>Dein Sponsor:</translation>
    </message>
    <message>
        <source>Your sponsor</source>
        <translation>Dein Sponsor</translation>
    </message>
    <message>
        <source>Sponsor %1</source>
        <extracomment>%1 is the sponsor&apos;s number, 1 to 4</extracomment>
        <translation>Sponsor %1</translation>
    </message>
    <message>
        <source>Apply for sponsorship ($%1)</source>
        <extracomment>%1 is the fee in dollars</extracomment>
        <translation>Um Sponsoring bewerben ($%1)</translation>
    </message>
    <message>
        <source>Answer of sponsor %1</source>
        <extracomment>%1 is the sponsor&apos;s number, 1 to 4</extracomment>
        <translation>Antwort von Sponsor %1</translation>
    </message>
    <message>
        <source>Dump the sponsor ($%1)</source>
        <extracomment>%1 is the fee in dollars</extracomment>
        <translation>Sponsor abservieren ($%1)</translation>
    </message>
    <message>
        <source>Part with your sponsor for this fee. His donations stop.</source>
        <translation>Trenn dich gegen diese Gebühr von deinem Sponsor. Seine Zahlungen enden.</translation>
    </message>
    <message>
        <source>The plantation</source>
        <translation>Die Plantage</translation>
    </message>
    <message>
        <source>Production level:</source>
        <translation>Anbaustufe:</translation>
    </message>
    <message>
        <source>Production level</source>
        <translation>Anbaustufe</translation>
    </message>
    <message>
        <source>upgrade</source>
        <translation>ausbauen</translation>
    </message>
    <message>
        <source>Every level adds $%1 to the income a week, for good. Each upgrade costs about %2 times the one before.</source>
        <extracomment>%1 is an amount in dollars, %2 a factor such as 1.5</extracomment>
        <translation>Jede Stufe bringt für immer $%1 mehr Einnahmen pro Woche. Jeder Ausbau kostet etwa das %2-Fache des vorigen.</translation>
    </message>
    <message>
        <source>Price of the next upgrade</source>
        <translation>Preis des nächsten Ausbaus</translation>
    </message>
    <message>
        <source>Income a week:</source>
        <translation>Einnahmen pro Woche:</translation>
    </message>
    <message>
        <source>Peyote income a week</source>
        <translation>Peyote-Einnahmen pro Woche</translation>
    </message>
    <message>
        <source>No risk, no luck: the cactuses pay after every match.</source>
        <translation>Kein Risiko, kein Zufall: Die Kakteen zahlen nach jedem Spiel.</translation>
    </message>
    <message>
        <source>A new chemist</source>
        <translation>Ein neuer Chemiker</translation>
    </message>
    <message>
        <source>A better chemist makes the lab pay more.</source>
        <translation>Ein besserer Chemiker holt mehr aus dem Labor.</translation>
    </message>
    <message>
        <source>Search for a chemist ($%1)</source>
        <extracomment>%1 is the fee in dollars</extracomment>
        <translation>Chemiker suchen ($%1)</translation>
    </message>
    <message>
        <source>Search for a chemist</source>
        <translation>Chemiker suchen</translation>
    </message>
    <message>
        <source>Your scout brings one chemist who would run your lab, with his asking price.</source>
        <translation>Dein Scout bringt einen Chemiker, der dein Labor führen würde, samt seiner Preisvorstellung.</translation>
    </message>
    <message>
        <source>Your chemist:</source>
        <translation>Dein Chemiker:</translation>
    </message>
    <message>
        <source>replace your chemist</source>
        <translation>Chemiker ersetzen</translation>
    </message>
    <message>
        <source>Hire the candidate for his price. He takes over the lab at once.</source>
        <translation>Stell den Kandidaten für seinen Preis ein. Er übernimmt das Labor sofort.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Candidate chemist&apos;s price</source>
        <translation>Preis des Chemiker-Kandidaten</translation>
    </message>
    <message>
        <source>%1, %2, experience %3, knowledge %4</source>
        <extracomment>The chemist you have, in one line: %1 is his name, %2 his degree</extracomment>
        <translation>%1, %2, Erfahrung %3, Kenntnisse %4</translation>
    </message>
    <message>
        <source>Pays $%1 to $%2 after every match.</source>
        <extracomment>What a sponsor pays: %1 and %2 are amounts in dollars</extracomment>
        <translation>Zahlt $%1 bis $%2 nach jedem Spiel.</translation>
    </message>
    <message>
        <source>The laboratory is upgraded; cash %1</source>
        <extracomment>%1 is the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Das Labor ist ausgebaut; noch %1 in der Kasse</translation>
    </message>
    <message>
        <source>The security is upgraded; cash %1</source>
        <extracomment>%1 is the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Die Sicherheit ist ausgebaut; noch %1 in der Kasse</translation>
    </message>
    <message>
        <source>The search found a chemist</source>
        <extracomment>What a refusal speaks of: &quot;The search costs $100; you have $50&quot;</extracomment>
        <translation>Die Suche hat einen Chemiker gefunden</translation>
    </message>
    <message>
        <source>The search</source>
        <translation>Die Suche</translation>
    </message>
    <message>
        <source>The chemist is hired; cash %1</source>
        <extracomment>%1 is the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Der Chemiker ist eingestellt; noch %1 in der Kasse</translation>
    </message>
    <message>
        <source>The chemist</source>
        <extracomment>What a refusal speaks of: &quot;The chemist costs $900; you have $300&quot;</extracomment>
        <translation>Der Chemiker</translation>
    </message>
    <message>
        <source>Applying</source>
        <extracomment>What a refusal speaks of: &quot;Applying costs $300; you have $100&quot;</extracomment>
        <translation>Die Bewerbung</translation>
    </message>
    <message>
        <source>The sponsor is dumped; cash %1</source>
        <extracomment>%1 is the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Der Sponsor ist abserviert; noch %1 in der Kasse</translation>
    </message>
    <message>
        <source>The plantation is upgraded; cash %1</source>
        <extracomment>%1 is the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Die Plantage ist ausgebaut; noch %1 in der Kasse</translation>
    </message>
    <message>
        <source>The upgrade</source>
        <extracomment>What a refusal speaks of: &quot;The upgrade costs $500; you have $300&quot;</extracomment>
        <translation>Der Ausbau</translation>
    </message>
    <message>
        <source>Upgrade the lab for %1</source>
        <extracomment>%1 is the price of the next level (&quot;$500&quot;)</extracomment>
        <translation>Das Labor für %1 ausbauen</translation>
    </message>
    <message>
        <source>Upgrade the security for %1</source>
        <extracomment>%1 is the price of the next level (&quot;$500&quot;)</extracomment>
        <translation>Die Sicherheit für %1 ausbauen</translation>
    </message>
    <message>
        <source>Upgrade the plantation for %1</source>
        <extracomment>%1 is the price of the next level (&quot;$500&quot;)</extracomment>
        <translation>Die Plantage für %1 ausbauen</translation>
    </message>
    <message>
        <source>Replace your chemist with %1 for %2</source>
        <extracomment>%1 is the candidate chemist, %2 his price (&quot;$900&quot;)</extracomment>
        <translation>Deinen Chemiker für %2 durch %1 ersetzen</translation>
    </message>
</context>
<context>
    <name>ui::GearPage</name>
    <message>
        <source>Orb of Accuracy is believed to increase</source>
        <extracomment>An orb&apos;s description in two lines: &quot;Orb of Accuracy is believed to increase / the accuracy of a team that uses it&quot;</extracomment>
        <translation>Die Kugel der Treffsicherheit soll die</translation>
    </message>
    <message>
        <source>the accuracy of a team that uses it</source>
        <translation>Treffsicherheit ihres Teams steigern</translation>
    </message>
    <message>
        <source>Orb of Wisdom is an ancient artifact</source>
        <extracomment>An orb&apos;s description in three lines: &quot;Orb of Wisdom is an ancient artifact / that is supposed to positively affect / tactics of a team that owns it&quot;</extracomment>
        <translation>Die Kugel der Weisheit ist ein uraltes</translation>
    </message>
    <message>
        <source>that is supposed to positively affect</source>
        <translation>Artefakt, das die Taktik des Teams, das</translation>
    </message>
    <message>
        <source>tactics of a team that owns it</source>
        <translation>sie besitzt, verbessern soll</translation>
    </message>
    <message>
        <source>Orb of Lore is an unbelievable artifact</source>
        <extracomment>An orb&apos;s description in two lines: &quot;Orb of Lore is an unbelievable artifact / that helps your players improve&quot;</extracomment>
        <translation>Die Kugel des Wissens ist ein irres</translation>
    </message>
    <message>
        <source>that helps your players improve</source>
        <translation>Artefakt, das deine Spieler besser macht</translation>
    </message>
    <message>
        <source>Orb of Chaos is one of a kind artifact</source>
        <extracomment>An orb&apos;s description in three lines: &quot;Orb of Chaos is one of a kind artifact / that makes it easier for your team / to win. Don&apos;t expect no miracles though&quot;</extracomment>
        <translation>Die Kugel des Chaos ist ein einmaliges</translation>
    </message>
    <message>
        <source>that makes it easier for your team</source>
        <translation>Artefakt, das deinem Team den Sieg</translation>
    </message>
    <message>
        <source>to win. Don&apos;t expect no miracles though</source>
        <translation>leichter macht. Wunder gibt&apos;s aber keine</translation>
    </message>
    <message>
        <source>Orb of Kravon increases the income</source>
        <extracomment>An orb&apos;s description in two lines: &quot;Orb of Kravon increases the income / from Kravon production by %1% or more&quot;</extracomment>
        <translation>Die Kugel des Kravon steigert die</translation>
    </message>
    <message>
        <source>from Kravon production by %1% or more</source>
        <extracomment>The second line of the Orb of Kravon&apos;s description; %1 is the share in per cent</extracomment>
        <translation>Einnahmen aus Kravon um %1 % oder mehr</translation>
    </message>
    <message>
        <source>Orb of Training pool adds %1 points to</source>
        <extracomment>An orb&apos;s description in three lines: &quot;Orb of Training pool adds %1 points to / the training pool each week at no cost / whatsoever&quot;; %1 is a number of training points</extracomment>
        <translation>Die Kugel der Trainingspunkte bringt %1</translation>
    </message>
    <message>
        <source>the training pool each week at no cost</source>
        <translation>Punkte pro Woche in den Trainingspool,</translation>
    </message>
    <message>
        <source>whatsoever</source>
        <translation>ganz ohne Kosten</translation>
    </message>
    <message>
        <source>Your artifacts:</source>
        <translation>Deine Kugeln:</translation>
    </message>
    <message>
        <source>None yet: the orbs are for sale on the right.</source>
        <translation>Noch keine: Die Kugeln gibt es rechts zu kaufen.</translation>
    </message>
    <message>
        <source>Artifact slot %1</source>
        <extracomment>%1 is the slot&apos;s number, 1 to 6</extracomment>
        <translation>Artefaktplatz %1</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Buys this marker for the player marked with &gt; in your squad list. His hands must be empty: sell his marker first.</source>
        <translation>Kauft diesen Markierer für den Spieler, vor dem in deiner Kaderliste &gt; steht. Seine Hände müssen leer sein: Verkauf zuerst seinen Markierer.</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markierer</translation>
    </message>
    <message>
        <source>Selected player</source>
        <translation>Ausgewählter Spieler</translation>
    </message>
    <message>
        <source>Pick this player: the shop buys and sells for him.</source>
        <translation>Diesen Spieler wählen: Der Laden kauft und verkauft für ihn.</translation>
    </message>
    <message>
        <source>Marker of position %1</source>
        <extracomment>%1 is the position&apos;s number, 1 to 5</extracomment>
        <translation>Markierer von Position %1</translation>
    </message>
    <message>
        <source>Sell marker</source>
        <translation>Markierer verkaufen</translation>
    </message>
    <message>
        <source>The shop takes his marker back for two thirds of its price today.</source>
        <translation>Der Laden nimmt seinen Markierer für zwei Drittel seines heutigen Preises zurück.</translation>
    </message>
    <message>
        <source>Sale price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Swap markers</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Magic orbs</source>
        <translation>Magische Kugeln</translation>
    </message>
    <message>
        <source>Orbs</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Once bought, the orb is yours for the rest of the game.</source>
        <translation>Einmal gekauft, gehört die Kugel dir für den Rest des Spiels.</translation>
    </message>
    <message>
        <source>Selected player at position %1</source>
        <extracomment>%1 is the position&apos;s number, 1 to 5</extracomment>
        <translation>Ausgewählter Spieler auf Position %1</translation>
    </message>
    <message>
        <source>Select the player at position %1</source>
        <translation>Spieler auf Position %1 auswählen</translation>
    </message>
    <message>
        <source>Price: $%1</source>
        <extracomment>%1 is the price in dollars</extracomment>
        <translation>Preis: $%1</translation>
    </message>
    <message>
        <source>for %1</source>
        <extracomment>Under a marker&apos;s Buy: %1 is the player it is bought for</extracomment>
        <translation>für %1</translation>
    </message>
    <message>
        <source>The %1 is bought; cash %2</source>
        <comment>a marker</comment>
        <extracomment>%1 is the marker&apos;s brand name, %2 the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Der %1 ist gekauft; noch %2 in der Kasse</translation>
    </message>
    <message>
        <source>The %1</source>
        <comment>a marker</comment>
        <extracomment>The marker a refusal speaks of (&quot;The Tech demon costs $2500; you have $300&quot;): %1 is its brand name</extracomment>
        <translation>Der %1</translation>
    </message>
    <message>
        <source>The marker is sold; cash %1</source>
        <extracomment>%1 is the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Der Markierer ist verkauft; noch %1 in der Kasse</translation>
    </message>
    <message>
        <source>Positions %1 and %2 swapped their markers</source>
        <extracomment>%1 and %2 are the numbers of the two positions</extracomment>
        <translation>Positionen %1 und %2 haben ihre Markierer getauscht</translation>
    </message>
    <message>
        <source>The %1 is bought; cash %2</source>
        <comment>an orb</comment>
        <extracomment>%1 is the orb&apos;s name (&quot;Orb of Wisdom&quot;), %2 the cash left, e.g. &quot;$1500&quot;</extracomment>
        <translation>Die %1 ist gekauft; noch %2 in der Kasse</translation>
    </message>
    <message>
        <source>The %1</source>
        <comment>an orb</comment>
        <extracomment>The orb a refusal speaks of (&quot;The Orb of Wisdom costs $900; you have $300&quot;)</extracomment>
        <translation>Die %1</translation>
    </message>
    <message>
        <source>Price:  $%1</source>
        <extracomment>%1 is the price in dollars</extracomment>
        <translation>Preis: $%1</translation>
    </message>
    <message>
        <source>Buy the %1 for %2</source>
        <comment>a marker</comment>
        <extracomment>%1 is the marker&apos;s brand name, %2 its price (&quot;$258&quot;)</extracomment>
        <translation>%1 für %2 kaufen</translation>
    </message>
    <message>
        <source>Buy the %1 for %2</source>
        <comment>an orb</comment>
        <extracomment>%1 is the orb&apos;s name (&quot;Orb of Wisdom&quot;), %2 its price (&quot;$900&quot;)</extracomment>
        <translation>%1 für %2 kaufen</translation>
    </message>
    <message>
        <source>Sell %1&apos;s marker for %2</source>
        <extracomment>%1 is the selected player, %2 what the shop pays for his marker (&quot;$120&quot;)</extracomment>
        <translation>Den Markierer von %1 für %2 verkaufen</translation>
    </message>
</context>
<context>
    <name>ui::GuideDialog</name>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds with a fraction: &quot;22.5&quot;</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>You run &lt;b&gt;%1&lt;/b&gt;, one of ten paintball teams in the Vornhelm league. A new club starts with %2. Keep your players sharp, your markers good and your books in the black, and finish the season high in the table.</source>
        <extracomment>%1 is the player&apos;s team name, %2 the money a new club starts with</extracomment>
        <translation>Du führst &lt;b&gt;%1&lt;/b&gt;, eines von zehn Paintball-Teams der Vornhelm-Liga. Ein neuer Verein startet mit %2. Halte deine Spieler in Form, deine Markierer gut und deine Bücher in den schwarzen Zahlen, und beende die Saison weit oben in der Tabelle.</translation>
    </message>
    <message>
        <source>The week</source>
        <translation>Die Woche</translation>
    </message>
    <message>
        <source>Every week the ten teams are drawn into five matches at random. Between matches you run the club: nothing you do on the pages costs time. When you are ready, press &lt;i&gt;Start Game&lt;/i&gt; on the Next game page (or the S key there). After the match the week is settled: league points, the money for the result, training, your bills and your incomes, and a report of it all.</source>
        <translation>Jede Woche werden die zehn Teams zufällig zu fünf Spielen gelost. Zwischen den Spielen führst du den Verein: Nichts, was du auf den Seiten tust, kostet Zeit. Wenn du so weit bist, drück &lt;i&gt;Spiel starten&lt;/i&gt; auf der Seite „Nächstes Spiel“ (oder dort die Taste S). Nach dem Spiel wird die Woche abgerechnet: Ligapunkte, das Geld für das Ergebnis, Training, deine Rechnungen und deine Einnahmen, und ein Bericht über alles.</translation>
    </message>
    <message>
        <source>A season of %1 weeks holds %2 matches; the length, from %3 to %4 weeks, can be set in the Options until the first match is played.</source>
        <extracomment>%1 weeks in this season, %2 matches in it, %3 and %4 the shortest and longest season the options allow</extracomment>
        <translation>Eine Saison von %1 Wochen hat %2 Spiele; ihre Länge, von %3 bis %4 Wochen, lässt sich in den Optionen einstellen, bis das erste Spiel gespielt ist.</translation>
    </message>
    <message>
        <source>The match and its speeds</source>
        <translation>Das Spiel und sein Tempo</translation>
    </message>
    <message>
        <source>A match is played minute by minute: each minute one of your players meets one of theirs, and the commentary tells what happens. A tag scores, taking the enemy flag scores more, and hanging it scores most and ends the match at once; so does tagging the last of the other side&apos;s five. Shooting and the marker decide who tags whom, tactics decide who gets away, runs for the flag and hangs it.</source>
        <translation>Ein Spiel läuft Minute für Minute: In jeder Minute trifft einer deiner Spieler auf einen der Gegner, und der Kommentar erzählt, was passiert. Wer markiert, punktet; wer die gegnerische Flagge holt, punktet mehr, und wer sie hisst, punktet am meisten und beendet das Spiel sofort – ebenso, wer den letzten der fünf Gegner markiert. Schießen und Markierer entscheiden, wer wen markiert; die Taktik entscheidet, wer entkommt, zur Flagge läuft und sie hisst.</translation>
    </message>
    <message>
        <source>A match lasts at most %1 minutes. Choose its speed under Game speed, even in the middle of a match: a full match takes %2 at &lt;i&gt;Slow&lt;/i&gt;, %3 at &lt;i&gt;Normal&lt;/i&gt; and %4 at &lt;i&gt;Fast&lt;/i&gt;; &lt;i&gt;Skip to the end&lt;/i&gt; plays the rest at once. Every player needs a marker, or the match will not start.</source>
        <extracomment>%1 is the minutes of a match; %2, %3 and %4 how long a full match takes at each speed (&quot;36 seconds&quot;)</extracomment>
        <translation>Ein Spiel dauert höchstens %1 Minuten. Sein Tempo wählst du unter Spieltempo, auch mitten im Spiel: Ein ganzes Spiel dauert %2 bei &lt;i&gt;Langsam&lt;/i&gt;, %3 bei &lt;i&gt;Normal&lt;/i&gt; und %4 bei &lt;i&gt;Schnell&lt;/i&gt;; &lt;i&gt;Rest überspringen&lt;/i&gt; spielt alles Übrige auf einmal. Jeder Spieler braucht einen Markierer, sonst beginnt das Spiel nicht.</translation>
    </message>
    <message>
        <source>What wins points and money</source>
        <translation>Was Punkte und Geld bringt</translation>
    </message>
    <message>
        <source>A win brings %1 league points and %2, a tie %3 point and %4, a loss nothing in the table and %5. The other four matches of the week are decided by the teams&apos; strength (shooting plus tactics of the five) and some luck.</source>
        <extracomment>%1 and %3 are league points, %2, %4 and %5 the money ranges (&quot;$300–$449&quot;)</extracomment>
        <translation>Ein Sieg bringt %1 Ligapunkte und %2, ein Unentschieden %3 Punkt und %4, eine Niederlage nichts in der Tabelle und %5. Die anderen vier Spiele der Woche entscheiden die Stärke der Teams (Schießen plus Taktik der fünf) und etwas Glück.</translation>
    </message>
    <message>
        <source>Choose a level for shooting and for tactics on the Training page: None, Basic, Regular or Advanced. The coach asks each week, for level 1 to 3, %1 times the level times his value (his shooting value for shooting, his tactics value for tactics), plus up to %2. With %3 that is, this week:</source>
        <extracomment>%1 is a factor (&quot;2&quot;), %2 the most money added, %3 the coach&apos;s name</extracomment>
        <translation>Wähle auf der Seite „Training“ eine Stufe für Schießen und für Taktik: Keine, Einfach, Normal oder Fortgeschritten. Der Trainer verlangt jede Woche für Stufe 1 bis 3 das %1-Fache der Stufe mal seinem Wert (seinem Schießwert fürs Schießen, seinem Taktikwert für die Taktik), plus bis zu %2. Mit %3 sind das diese Woche:</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>%1: shooting %2, tactics %3</source>
        <extracomment>%1 is a training level (&quot;Basic&quot;), %2 and %3 its prices this week</extracomment>
        <translation>%1: Schießen %2, Taktik %3</translation>
    </message>
    <message>
        <source>Every player trains after every match: the higher the level and the better the coach, the more often he improves, by one point or now and then by three. Each point he gains uses a training point from the pool, and an empty pool trains nobody. Training points are bought %1 at a time, now for %2; the price follows the coach and changes as you go.</source>
        <extracomment>%1 is how many training points are bought at once, %2 their price</extracomment>
        <translation>Jeder Spieler trainiert nach jedem Spiel: Je höher die Stufe und je besser der Trainer, desto öfter verbessert er sich, um einen Punkt oder hin und wieder um drei. Jeder Punkt, den er gewinnt, verbraucht einen Trainingspunkt aus dem Vorrat, und ein leerer Vorrat trainiert niemanden. Trainingspunkte gibt es zu %1 Stück auf einmal, derzeit für %2; der Preis folgt dem Trainer und ändert sich mit der Zeit.</translation>
    </message>
    <message>
        <source>Training and the pool</source>
        <translation>Training und der Vorrat</translation>
    </message>
    <message>
        <source>Scouting</source>
        <translation>Scouting</translation>
    </message>
    <message>
        <source>A player search costs %1. The candidate&apos;s values are drawn around your squad&apos;s average, so a better squad finds better players, and his price follows his values and his marker. Hire him into any position: the man there leaves, and so does a boost bought for him.</source>
        <extracomment>%1 is the fee of a player search</extracomment>
        <translation>Eine Spielersuche kostet %1. Die Werte des Kandidaten werden um den Schnitt deines Kaders gelost, ein besserer Kader findet also bessere Spieler, und sein Preis folgt seinen Werten und seinem Markierer. Stell ihn auf eine beliebige Position: Der Mann dort geht, und mit ihm eine für ihn gekaufte Prämie.</translation>
    </message>
    <message>
        <source>A coach search costs %1, once a week. A good coach makes a better one findable; a new coach sets new training prices.</source>
        <translation>Eine Trainersuche kostet %1, einmal pro Woche. Ein guter Trainer lässt einen besseren finden; ein neuer Trainer setzt neue Trainingspreise.</translation>
    </message>
    <message>
        <source>steadies your players&apos; aim in every match</source>
        <translation>macht das Zielen deiner Spieler in jedem Spiel ruhiger</translation>
    </message>
    <message>
        <source>sharpens their tactics in every match</source>
        <translation>schärft ihre Taktik in jedem Spiel</translation>
    </message>
    <message>
        <source>helps every training session</source>
        <translation>hilft bei jedem Training</translation>
    </message>
    <message>
        <source>makes your players unpredictable: a little more aim and tactics</source>
        <translation>macht deine Spieler unberechenbar: etwas mehr Treffsicherheit und Taktik</translation>
    </message>
    <message>
        <source>adds %1 on every full %2 the laboratory earns</source>
        <extracomment>%1 is the money added, %2 the lab&apos;s earnings it is added for</extracomment>
        <translation>bringt %1 auf jede volle %2, die das Labor verdient</translation>
    </message>
    <message>
        <source>adds %1 training points to the pool every week</source>
        <extracomment>%1 is a number of training points</extracomment>
        <translation>gibt dem Vorrat jede Woche %1 Trainingspunkte dazu</translation>
    </message>
    <message>
        <source>Markers are bought for the player selected on the Paintball Gear page, who must not carry one: sell his first. A marker sells for %1/%2 of its price in the shop that week. Prices change after every match; from the first match on they lie in these ranges:</source>
        <extracomment>%1/%2 is the share of the shop&apos;s price a marker sells for (&quot;1/2&quot;)</extracomment>
        <translation>Markierer werden für den Spieler gekauft, der auf der Seite „Ausrüstung“ gewählt ist, und er darf keinen tragen: Verkauf zuerst seinen. Ein Markierer bringt beim Verkauf %1/%2 seines Preises im Laden dieser Woche. Die Preise ändern sich nach jedem Spiel; ab dem ersten Spiel liegen sie in diesen Bereichen:</translation>
    </message>
    <message>
        <source>The six orbs are one of a kind and last the whole game:</source>
        <translation>Die sechs Kugeln gibt es nur einmal, und sie halten das ganze Spiel über:</translation>
    </message>
    <message>
        <source>%1 (%2) %3</source>
        <extracomment>%1 is an orb&apos;s name, %2 its price range, %3 what it does (&quot;helps every training session&quot;)</extracomment>
        <translation>%1 (%2) %3</translation>
    </message>
    <message>
        <source>On the Tactics page&apos;s &lt;i&gt;Boost&lt;/i&gt; tab, &lt;i&gt;Deal&lt;/i&gt; buys the player at a position %1 to %2 more shooting and %1 to %2 more tactics for the next match; its price follows his values. The flag-run priority trades a player&apos;s aim for more runs at the flag, or the reverse.</source>
        <extracomment>%1 to %2 is the range of the boost a deal buys</extracomment>
        <translation>Auf der Seite „Taktik“ kauft &lt;i&gt;Deal&lt;/i&gt; im Reiter &lt;i&gt;Prämie&lt;/i&gt; dem Spieler auf einer Position %1 bis %2 mehr Schießen und %1 bis %2 mehr Taktik für das nächste Spiel; der Preis folgt seinen Werten. Die Priorität für den Flaggenlauf tauscht die Treffsicherheit eines Spielers gegen mehr Läufe zur Flagge, oder umgekehrt.</translation>
    </message>
    <message>
        <source>Markers, orbs and boosts</source>
        <translation>Markierer, Kugeln und Prämien</translation>
    </message>
    <message>
        <source>Hire a chemist and upgrade the laboratory, and it brings Kravon money every week, give or take a fifth. With %1 it would bring about %2 a week at level 1, %3 at level 2 and %4 at level 3; a chemist&apos;s degree, experience and knowledge all count. A chemist search costs %5. The candidate does not wait: the next match sends him away, and so does hiring a player or a coach, buying, selling or swapping a marker, swapping positions or a new team name. Hire him at once or he is gone.</source>
        <extracomment>%1 is the chemist&apos;s name; %2, %3 and %4 the lab&apos;s income at levels 1 to 3; %5 the fee of a chemist search</extracomment>
        <translation>Stell einen Chemiker ein und bau das Labor aus, dann bringt es jede Woche Kravon-Geld, ein Fünftel mehr oder weniger. Mit %1 brächte es etwa %2 pro Woche auf Stufe 1, %3 auf Stufe 2 und %4 auf Stufe 3; Abschluss, Erfahrung und Wissen des Chemikers zählen alle. Eine Chemikersuche kostet %5. Der Kandidat wartet nicht: Das nächste Spiel schickt ihn fort, ebenso das Einstellen eines Spielers oder Trainers, Kaufen, Verkaufen oder Tauschen eines Markierers, das Tauschen von Positionen oder ein neuer Teamname. Stell ihn sofort ein, sonst ist er weg.</translation>
    </message>
    <message>
        <source>The first upgrade costs %1, then %2, %3, %4, %5 and so on. Thieves like a lab: without security one breaks in %6 weeks in 100 and takes the week&apos;s Kravon.</source>
        <extracomment>%1 to %5 are the costs of the first lab upgrades, %6 the weeks in 100 a thief gets in without security</extracomment>
        <translation>Der erste Ausbau kostet %1, dann %2, %3, %4, %5 und so weiter. Diebe mögen ein Labor: Ohne Sicherheit bricht in %6 von 100 Wochen einer ein und nimmt das Kravon der Woche mit.</translation>
    </message>
    <message>
        <source>Security costs %1, then %2, %3, %4 and so on; each level keeps more of them out (%5 in 100 at level 1, %6 at level 5), and levels %7 to %8 keep every one of them out.</source>
        <extracomment>%1 to %4 are the costs of the first security levels; %5 and %6 the weeks in 100 a thief gets in at levels 1 and 5; %7 to %8 the levels no thief gets past</extracomment>
        <translation>Sicherheit kostet %1, dann %2, %3, %4 und so weiter; jede Stufe hält mehr von ihnen fern (%5 von 100 auf Stufe 1, %6 auf Stufe 5), und die Stufen %7 bis %8 halten jeden von ihnen fern.</translation>
    </message>
    <message>
        <source>Security costs %1, then %2, %3, %4 and so on; each level keeps more of them out (%5 in 100 at level 1, %6 at level 5).</source>
        <extracomment>%1 to %4 are the costs of the first security levels; %5 and %6 the weeks in 100 a thief gets in at levels 1 and 5</extracomment>
        <translation>Sicherheit kostet %1, dann %2, %3, %4 und so weiter; jede Stufe hält mehr von ihnen fern (%5 von 100 auf Stufe 1, %6 auf Stufe 5).</translation>
    </message>
    <message>
        <source>The laboratory and security</source>
        <translation>Das Labor und die Sicherheit</translation>
    </message>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How long an unbeaten run a sponsor wants to see beaten: &quot;more than 2 matches&quot;</extracomment>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>The league points a week a sponsor wants</extracomment>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; pays %2 a match; applying costs %3, dropping %4; he wants more than %5 unbeaten and %6 a week</source>
        <extracomment>%1 is the sponsor&apos;s name, %2 his pay a match, %3 the fee to apply, %4 the fee to drop him, %5 the unbeaten run (&quot;2 matches&quot;), %6 the points a week (&quot;1 point&quot;)</extracomment>
        <translation>&lt;b&gt;%1&lt;/b&gt; zahlt %2 pro Spiel; die Bewerbung kostet %3, die Kündigung %4; er will mehr als %5 ohne Niederlage und %6 pro Woche</translation>
    </message>
    <message>
        <source>A sponsor pays after every match. Ask one at a time: each application costs a fee, and while no sponsor has signed you may ask one a week. A sponsor wants an unbeaten run longer than his figure (at exactly his figure it is a coin toss) and enough league points a week on average, and even then he says yes only %1 times in %2. Dropping him costs a fee too.</source>
        <extracomment>%1 of %2 moods say yes</extracomment>
        <translation>Ein Sponsor zahlt nach jedem Spiel. Frag einen nach dem anderen: Jede Bewerbung kostet eine Gebühr, und solange kein Sponsor unterschrieben hat, darfst du einen pro Woche fragen. Ein Sponsor will eine Serie ohne Niederlage, die länger ist als seine Zahl (genau bei seiner Zahl entscheidet der Zufall), und im Schnitt genug Ligapunkte pro Woche, und selbst dann sagt er nur %1 von %2 Malen ja. Ihn zu kündigen kostet ebenfalls eine Gebühr.</translation>
    </message>
    <message>
        <source>Sponsors</source>
        <translation>Sponsoren</translation>
    </message>
    <message>
        <source>The plantation</source>
        <translation>Die Plantage</translation>
    </message>
    <message>
        <source>Each field of peyote adds %1 a week to the club&apos;s income, for good. Each field costs %2 times the one before: the next costs %3, then %4 and %5.</source>
        <extracomment>%1 is the weekly income of a field, %2 the factor each field costs more (&quot;1.7&quot;), %3, %4 and %5 the costs of the next three fields</extracomment>
        <translation>Jedes Feld Peyote-Kaktus bringt dem Verein für immer %1 pro Woche mehr ein. Jedes Feld kostet das %2-Fache des vorigen: Das nächste kostet %3, dann %4 und %5.</translation>
    </message>
    <message>
        <source>The season end and prizes</source>
        <translation>Das Saisonende und die Preise</translation>
    </message>
    <message>
        <source>When the season&apos;s last match is played, the table is final. The first %1 places win a trophy and prize money: first %2, second %3 and third %4. Then every team starts the new season on 0 points, and rivals who fell far behind your squad get a lift.</source>
        <extracomment>%1 is the number of prize places; %2, %3 and %4 the prize money of the first, second and third place</extracomment>
        <translation>Ist das letzte Spiel der Saison gespielt, steht die Tabelle fest. Die ersten %1 Plätze gewinnen einen Pokal und Preisgeld: der Erste %2, der Zweite %3 und der Dritte %4. Dann startet jedes Team mit 0 Punkten in die neue Saison, und Rivalen, die weit hinter deinen Kader zurückgefallen sind, bekommen Auftrieb.</translation>
    </message>
    <message>
        <source>Relegation and bankruptcy</source>
        <translation>Abstieg und Pleite</translation>
    </message>
    <message>
        <source>Finish a season in place %1 or %2 and your team is thrown out of the league: the game is over. So it is when a week&apos;s accounts leave your cash below %3, except in a week when thieves robbed your lab: that week the club is let off. A new game can be started at any time from the menu.</source>
        <extracomment>%1 or %2 are the places that are relegated, %3 the cash the club must not fall below</extracomment>
        <translation>Beendest du eine Saison auf Platz %1 oder %2, fliegt dein Team aus der Liga: Das Spiel ist aus. Ebenso, wenn die Abrechnung einer Woche deine Kasse unter %3 drückt, außer in einer Woche, in der Diebe dein Labor ausgeraubt haben: In dieser Woche kommt der Verein davon. Ein neues Spiel lässt sich jederzeit über das Menü starten.</translation>
    </message>
    <message>
        <source>Looking back</source>
        <translation>Der Blick zurück</translation>
    </message>
    <message>
        <source>The Season history (from the menu, or the League table page) shows every result of this run, with the cash and the league place after each week.</source>
        <translation>Der Saisonverlauf (im Menü oder auf der Seite „Tabelle“) zeigt jedes Ergebnis dieses Spiels, mit der Kasse und dem Tabellenplatz nach jeder Woche.</translation>
    </message>
</context>
<context>
    <name>ui::LeaguePage</name>
    <message>
        <source>League table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Team in place %1</source>
        <extracomment>%1 is the place in the table, 1 to 10</extracomment>
        <translation>Team auf Platz %1</translation>
    </message>
    <message>
        <source>Points of the team in place %1</source>
        <extracomment>%1 is the place in the table, 1 to 10</extracomment>
        <translation>Punkte des Teams auf Platz %1</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierer</translation>
    </message>
    <message>
        <source>Team strength</source>
        <translation>Teamstärke</translation>
    </message>
    <message>
        <source>Click a team in the table to see its players.</source>
        <translation>Klick auf ein Team in der Tabelle, um seine Spieler zu sehen.</translation>
    </message>
    <message>
        <source>Players of the team</source>
        <translation>Spieler des Teams</translation>
    </message>
    <message>
        <source>Player at position %1</source>
        <extracomment>%1 is the position&apos;s number, 1 to 5</extracomment>
        <translation>Spieler auf Position %1</translation>
    </message>
    <message>
        <source>Shooting, position %1</source>
        <extracomment>%1 is the position&apos;s number, 1 to 5</extracomment>
        <translation>Schießen, Position %1</translation>
    </message>
    <message>
        <source>Tactics, position %1</source>
        <extracomment>%1 is the position&apos;s number, 1 to 5</extracomment>
        <translation>Taktik, Position %1</translation>
    </message>
    <message>
        <source>Marker, position %1</source>
        <extracomment>%1 is the position&apos;s number, 1 to 5</extracomment>
        <translation>Markierer, Position %1</translation>
    </message>
    <message>
        <source>Prizes and relegation</source>
        <translation>Preisgeld und Abstieg</translation>
    </message>
    <message>
        <source>You get a substantial amount of money for finishing in top %1 positions</source>
        <extracomment>%1 is the number of places that win a prize</extracomment>
        <translation>Für einen Platz unter den ersten %1 gibt es eine ordentliche Stange Geld</translation>
    </message>
    <message>
        <source>But, if you end up in two bottom places at the end of a season,</source>
        <extracomment>The first of two lines: &quot;But, if you end up in two bottom places at the end of a season, / you&apos;re gonna get your butt kicked outa the league&quot;</extracomment>
        <translation>Aber landest du am Ende einer Saison auf einem der zwei letzten Plätze,</translation>
    </message>
    <message>
        <source>you&apos;re gonna get your butt kicked outa the league</source>
        <extracomment>The second of two lines: &quot;But, if you end up in two bottom places at the end of a season, / you&apos;re gonna get your butt kicked outa the league&quot;</extracomment>
        <translation>fliegst du mit einem Tritt in den Hintern aus der Liga</translation>
    </message>
    <message>
        <source>Season history</source>
        <translation>Saisonverlauf</translation>
    </message>
</context>
<context>
    <name>ui::MatchLog</name>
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
        <source>The match so far</source>
        <translation>Das Spiel bisher</translation>
    </message>
    <message>
        <source>Every line of the commentary with its minute, the newest at the bottom.</source>
        <translation>Jede Zeile des Kommentars mit ihrer Minute, die neueste unten.</translation>
    </message>
</context>
<context>
    <name>ui::MatchVoice</name>
    <message>
        <source>Commentary read aloud</source>
        <translation>Kommentar vorlesen</translation>
    </message>
    <message>
        <source>What a screen reader says of a running match, on any page. A line it could not say before the match has moved on is left out; the log keeps every line.</source>
        <translation>Was ein Bildschirmleser von einem laufenden Spiel sagt, auf jeder Seite. Eine Zeile, die er nicht sagen könnte, bevor das Spiel weitergelaufen ist, fällt weg; das Protokoll behält jede Zeile.</translation>
    </message>
    <message>
        <source>Every line</source>
        <translation>Jede Zeile</translation>
    </message>
    <message>
        <source>Tags, flags and the score</source>
        <translation>Markierungen, Flaggen und Spielstand</translation>
    </message>
    <message>
        <source>The score only</source>
        <translation>Nur den Spielstand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>ui::NextGamePage</name>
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
        <source>The match</source>
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>The match so far</source>
        <translation>Das Spiel bisher</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Final whistle: %1 %2, %3 %4</source>
        <extracomment>The match log&apos;s last line: %1 and %3 are the teams&apos; names, %2 and %4 their scores</extracomment>
        <translation>Abpfiff: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>The last match</source>
        <translation>Das letzte Spiel</translation>
    </message>
    <message>
        <source>Next week&apos;s bills</source>
        <translation>Rechnungen der nächsten Woche</translation>
    </message>
    <message>
        <source>You %1, they %2.</source>
        <extracomment>The score as a screen reader says it after a line that moved it: %1 is the player&apos;s team&apos;s score, %2 the opponent&apos;s</extracomment>
        <translation>Du %1, die anderen %2.</translation>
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
<context>
    <name>ui::SchedulePage</name>
    <message>
        <source>Next round</source>
        <translation>Nächste Runde</translation>
    </message>
    <message>
        <source>Favorites to win:</source>
        <translation>Favoriten:</translation>
    </message>
    <message>
        <source>vs</source>
        <extracomment>Between the two teams of a pairing</extracomment>
        <translation>gegen</translation>
    </message>
    <message>
        <source>Home team, pairing %1</source>
        <extracomment>%1 is the pairing&apos;s number, 1 to 5</extracomment>
        <translation>Heimteam, Paarung %1</translation>
    </message>
    <message>
        <source>Away team, pairing %1</source>
        <extracomment>%1 is the pairing&apos;s number, 1 to 5</extracomment>
        <translation>Gastteam, Paarung %1</translation>
    </message>
    <message>
        <source>Favorite to win, pairing %1</source>
        <extracomment>%1 is the pairing&apos;s number, 1 to 5</extracomment>
        <translation>Favorit, Paarung %1</translation>
    </message>
    <message>
        <source>Who is the favorite?</source>
        <translation>Wer ist Favorit?</translation>
    </message>
    <message>
        <source>The side with the stronger squad: the shooting and tactics of all five players added up.</source>
        <translation>Die Seite mit dem stärkeren Kader: Treffsicherheit und Taktik aller fünf Spieler zusammengezählt.</translation>
    </message>
    <message>
        <source>Boosts, markers, orbs and training do not count. Equal squads have even chances.</source>
        <translation>Prämien, Markierer, Kugeln und Training zählen nicht. Gleich starke Kader haben gleiche Chancen.</translation>
    </message>
    <message>
        <source>The other four matches of the round are played out when yours has ended.</source>
        <translation>Die anderen vier Spiele der Runde werden ausgetragen, sobald deins vorbei ist.</translation>
    </message>
    <message>
        <source>even chances</source>
        <translation>gleiche Chancen</translation>
    </message>
</context>
<context>
    <name>ui::Scoreboard</name>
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
</context>
<context>
    <name>ui::ScoutPage</name>
    <message>
        <source>Search for a player ( $%1 )</source>
        <extracomment>%1 is the scout&apos;s fee in dollars</extracomment>
        <translation>Spieler suchen ( $%1 )</translation>
    </message>
    <message>
        <source>Your scout brings one player; a new search replaces him. The better your squad, the better (and dearer) the players he finds.</source>
        <translation>Dein Scout bringt einen Spieler; eine neue Suche ersetzt ihn. Je besser dein Kader, desto besser (und teurer) die Spieler, die er findet.</translation>
    </message>
    <message>
        <source>New players</source>
        <translation>Neue Spieler</translation>
    </message>
    <message>
        <source>A candidate you leave is gone after the next match.</source>
        <translation>Wen du nicht nimmst, der ist nach dem nächsten Spiel weg.</translation>
    </message>
    <message>
        <source>Candidate player</source>
        <translation>Spieler-Kandidat</translation>
    </message>
    <message>
        <source>Candidate&apos;s shooting accuracy</source>
        <translation>Treffsicherheit des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate&apos;s tactics</source>
        <translation>Taktik des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate&apos;s marker</source>
        <translation>Markierer des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate&apos;s price</source>
        <translation>Preis des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Kandidat</translation>
    </message>
    <message>
        <source>Shooting accuracy</source>
        <translation>Treffsicherheit</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierer</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Your squad</source>
        <translation>Dein Kader</translation>
    </message>
    <message>
        <source>Your player at position %1</source>
        <extracomment>What a screen reader hears for the values of position %1</extracomment>
        <translation>Dein Spieler auf Position %1</translation>
    </message>
    <message>
        <source>Shooting accuracy, position %1</source>
        <translation>Treffsicherheit, Position %1</translation>
    </message>
    <message>
        <source>Tactics, position %1</source>
        <translation>Taktik, Position %1</translation>
    </message>
    <message>
        <source>Marker, position %1</source>
        <translation>Markierer, Position %1</translation>
    </message>
    <message>
        <source>replace</source>
        <extracomment>The button that hires the candidate for this position</extracomment>
        <translation>ersetzen</translation>
    </message>
    <message>
        <source>The candidate takes over this position for his price, with his own marker. The player there leaves the club.</source>
        <translation>Der Kandidat übernimmt diese Position für seinen Preis, mit seinem eigenen Markierer. Der Spieler dort verlässt den Verein.</translation>
    </message>
    <message>
        <source>Search for a coach ( $%1 )</source>
        <extracomment>%1 is the scout&apos;s fee in dollars</extracomment>
        <translation>Trainer suchen ( $%1 )</translation>
    </message>
    <message>
        <source>Your scout brings one coach a week, drawn around the one you have: sometimes better, sometimes worse.</source>
        <translation>Dein Scout bringt einen Trainer pro Woche, ungefähr so gut wie deiner: mal besser, mal schlechter.</translation>
    </message>
    <message>
        <source>A new coach</source>
        <translation>Ein neuer Trainer</translation>
    </message>
    <message>
        <source>A better coach trains better, and his training costs more.</source>
        <translation>Ein besserer Trainer trainiert besser, und sein Training kostet mehr.</translation>
    </message>
    <message>
        <source>Candidate coach</source>
        <translation>Trainer-Kandidat</translation>
    </message>
    <message>
        <source>Candidate&apos;s shooting training</source>
        <translation>Schießtraining des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate&apos;s tactics training</source>
        <translation>Taktiktraining des Kandidaten</translation>
    </message>
    <message>
        <source>Candidate coach&apos;s price</source>
        <translation>Preis des Trainer-Kandidaten</translation>
    </message>
    <message>
        <source>Shooting training</source>
        <translation>Schießtraining</translation>
    </message>
    <message>
        <source>Tactics training</source>
        <translation>Taktiktraining</translation>
    </message>
    <message>
        <source>Your coach:</source>
        <translation>Dein Trainer:</translation>
    </message>
    <message>
        <source>Your coach</source>
        <translation>Dein Trainer</translation>
    </message>
    <message>
        <source>Your coach&apos;s shooting training</source>
        <translation>Schießtraining deines Trainers</translation>
    </message>
    <message>
        <source>Your coach&apos;s tactics training</source>
        <translation>Taktiktraining deines Trainers</translation>
    </message>
    <message>
        <source>Replace your coach</source>
        <translation>Trainer austauschen</translation>
    </message>
    <message>
        <source>Hire the candidate for his price. Your training prices are drawn anew for him.</source>
        <translation>Stell den Kandidaten für seinen Preis ein. Deine Trainingspreise werden für ihn neu ausgewürfelt.</translation>
    </message>
    <message>
        <source>The scout found %1</source>
        <extracomment>%1 is the player the scout found</extracomment>
        <translation>Der Scout hat %1 gefunden</translation>
    </message>
    <message>
        <source>The search</source>
        <extracomment>What costs too much, in &quot;%1 costs $100; you have $80&quot;</extracomment>
        <translation>Die Suche</translation>
    </message>
    <message>
        <source>%1 is hired for position %2; cash %3</source>
        <extracomment>%1 is the player, %2 his position, %3 the cash left (&quot;$1500&quot;)</extracomment>
        <translation>%1 spielt jetzt auf Position %2; Kasse %3</translation>
    </message>
    <message>
        <source>Hiring %1</source>
        <extracomment>What costs too much, in &quot;%1 costs $500; you have $80&quot;; %1 is the player</extracomment>
        <translation>Die Verpflichtung von %1</translation>
    </message>
    <message>
        <source>The scout found the coach %1</source>
        <extracomment>%1 is the coach the scout found</extracomment>
        <translation>Der Scout hat den Trainer %1 gefunden</translation>
    </message>
    <message>
        <source>%1 is your coach now; cash %2</source>
        <extracomment>%1 is the coach, %2 the cash left (&quot;$1500&quot;)</extracomment>
        <translation>%1 ist jetzt dein Trainer; Kasse %2</translation>
    </message>
    <message>
        <source>Replace %1 with %2 for %3</source>
        <extracomment>%1 is your player, %2 the candidate, %3 the candidate&apos;s price (&quot;$500&quot;)</extracomment>
        <translation>%1 für %3 durch %2 ersetzen</translation>
    </message>
    <message>
        <source>Replace your coach with %1 for %2</source>
        <extracomment>%1 is the candidate coach, %2 his price (&quot;$500&quot;)</extracomment>
        <translation>Deinen Trainer für %2 durch %1 ersetzen</translation>
    </message>
</context>
<context>
    <name>ui::SeasonHistory</name>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Lab</source>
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
    <message>
        <source>Cash</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Remis</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Niederlage</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A match&apos;s score: the own team&apos;s tags, then the opponent&apos;s</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>stolen</source>
        <extracomment>The lab&apos;s column of a week when thieves took its Kravon</extracomment>
        <translation>geklaut</translation>
    </message>
    <message>
        <source>Week %1</source>
        <extracomment>The week&apos;s cell as a screen reader hears it: &quot;Week 3&quot;</extracomment>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Season history</source>
        <translation>Saisonverlauf</translation>
    </message>
    <message>
        <source>Season:</source>
        <translation>Saison:</translation>
    </message>
    <message>
        <source>Season shown</source>
        <translation>Gezeigte Saison</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Cash after each week</source>
        <translation>Kasse nach jeder Woche</translation>
    </message>
    <message>
        <source>League place after each week</source>
        <translation>Tabellenplatz nach jeder Woche</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Results of the season</source>
        <translation>Ergebnisse der Saison</translation>
    </message>
    <message>
        <source>Season %1</source>
        <extracomment>An entry of the season choice; %1 is the season&apos;s number</extracomment>
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>In play: no match played yet</source>
        <translation>Läuft: noch kein Spiel gespielt</translation>
    </message>
    <message numerus="yes">
        <source>In play: %n match(es) played, %1 in the table</source>
        <extracomment>%n matches of the season are played; %1 is the place after the last (&quot;3rd&quot;)</extracomment>
        <translation>
            <numerusform>Läuft: %n Spiel gespielt, %1 in der Tabelle</numerusform>
            <numerusform>Läuft: %n Spiele gespielt, %1 in der Tabelle</numerusform>
        </translation>
    </message>
    <message>
        <source>Finished %1: relegated</source>
        <extracomment>%1 is the final place (&quot;9th&quot;)</extracomment>
        <translation>Beendet als %1: abgestiegen</translation>
    </message>
    <message>
        <source>Finished %1, prize %2 and the %3 place trophy</source>
        <extracomment>%1 is the final place (&quot;1st&quot;), %2 the prize money, %3 the place&apos;s number (&quot;1&quot;)</extracomment>
        <translation>Beendet als %1, Preisgeld %2 und der Pokal für Platz %3</translation>
    </message>
    <message>
        <source>Finished %1</source>
        <extracomment>%1 is the final place (&quot;5th&quot;)</extracomment>
        <translation>Beendet als %1</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>heard</comment>
        <extracomment>The points column&apos;s name as a screen reader says it before each week&apos;s points, in full: the head over the column may be cut short to save room</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The season the charts and the list show</source>
        <translation>Die Saison, die die Diagramme und die Liste zeigen</translation>
    </message>
    <message numerus="yes">
        <source>Game over: %n match(es) played, %1 in the table</source>
        <extracomment>The season the run ended in, out of cash: %n matches of it were played; %1 is the place after the last (&quot;7th&quot;)</extracomment>
        <translation>
            <numerusform>Spiel vorbei: %n Spiel gespielt, %1 in der Tabelle</numerusform>
            <numerusform>Spiel vorbei: %n Spiele gespielt, %1 in der Tabelle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SpeedControls</name>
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
</context>
<context>
    <name>ui::TacticsPage</name>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>regular</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>Runs for the flag more often, and shoots a little worse for it.</source>
        <translation>Läuft öfter zur Flagge und schießt dafür etwas schlechter.</translation>
    </message>
    <message>
        <source>Plays his own game: no change to his shooting or his runs.</source>
        <translation>Spielt sein eigenes Spiel: Schießen und Läufe bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Stays back to waste the opponents: shoots better, runs for the flag less.</source>
        <translation>Bleibt hinten und schaltet die Gegner aus: schießt besser, läuft seltener zur Flagge.</translation>
    </message>
    <message>
        <source>Tactics pages</source>
        <translation>Taktik-Seiten</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>Boost</source>
        <translation>Prämien</translation>
    </message>
    <message>
        <source>Run for the flag priority</source>
        <translation>Flaggenlauf-Priorität</translation>
    </message>
    <message>
        <source>Your player is more likely to
engage the opponent in a similar
position. Keep this in mind when
repositioning your players...</source>
        <extracomment>One caption a line: break the lines where they fit the card</extracomment>
        <translation>Dein Spieler legt sich am ehesten
mit dem Gegner auf einer ähnlichen
Position an. Denk daran, wenn du
deine Spieler umstellst...</translation>
    </message>
    <message>
        <source>Team strength</source>
        <translation>Teamstärke</translation>
    </message>
    <message>
        <source>Shooting and tactics of all five
players added up. The stronger
side is the favorite to win.</source>
        <extracomment>One caption a line: break the lines where they fit the card</extracomment>
        <translation>Schießen und Taktik aller fünf
Spieler zusammengezählt. Das
stärkere Team ist der Favorit.</translation>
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
        <source>Shooting</source>
        <translation>Schießen</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Your team strength</source>
        <translation>Stärke deines Teams</translation>
    </message>
    <message>
        <source>Opponent&apos;s team strength</source>
        <translation>Stärke des Gegners</translation>
    </message>
    <message>
        <source>vs</source>
        <extracomment>Between your player and the opponent&apos;s at the same position</extracomment>
        <translation>gegen</translation>
    </message>
    <message>
        <source>Your player at position %1</source>
        <extracomment>What a screen reader hears for the values of position %1</extracomment>
        <translation>Dein Spieler auf Position %1</translation>
    </message>
    <message>
        <source>Opponent at position %1</source>
        <translation>Gegner auf Position %1</translation>
    </message>
    <message>
        <source>Your shooting, position %1</source>
        <translation>Dein Schießen, Position %1</translation>
    </message>
    <message>
        <source>Your tactics, position %1</source>
        <translation>Deine Taktik, Position %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s shooting, position %1</source>
        <translation>Schießen des Gegners, Position %1</translation>
    </message>
    <message>
        <source>Opponent&apos;s tactics, position %1</source>
        <translation>Taktik des Gegners, Position %1</translation>
    </message>
    <message>
        <source>Swap the players at positions %1 and %2</source>
        <translation>Die Spieler auf den Positionen %1 und %2 tauschen</translation>
    </message>
    <message>
        <source>Players %1 and %2 change places. Boosts and flag priorities stay with the position.</source>
        <translation>Die Spieler %1 und %2 tauschen die Plätze. Prämien und Flaggenlauf-Prioritäten bleiben bei der Position.</translation>
    </message>
    <message>
        <source>How a boost works</source>
        <translation>So wirkt eine Prämie</translation>
    </message>
    <message>
        <source>A boost holds for one match:
the next one, or the one under way.
Each player takes one boost a match.
The price follows how good he is.</source>
        <extracomment>One caption a line: break the lines where they fit the card</extracomment>
        <translation>Eine Prämie gilt für ein Spiel:
das nächste oder das laufende.
Jeder Spieler nimmt eine Prämie
pro Spiel. Der Preis richtet sich
danach, wie gut er ist.</translation>
    </message>
    <message>
        <source>Boosts for the next game</source>
        <translation>Prämien für das nächste Spiel</translation>
    </message>
    <message>
        <source>Players will do their best in the next game if you pay them a certain amount of cash...</source>
        <translation>Die Spieler geben im nächsten Spiel ihr Bestes, wenn du ihnen ein gewisses Sümmchen zahlst...</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Tell your players if you want them to focus on grabbing the flag or just waste the opponents</source>
        <translation>Sag deinen Spielern, ob sie sich aufs Flaggeholen stürzen oder einfach die Gegner ausschalten sollen</translation>
    </message>
    <message>
        <source>What the priorities do</source>
        <translation>Was die Prioritäten bewirken</translation>
    </message>
    <message>
        <source>high: runs for the flag more often, and shoots a little worse.
regular: plays his own game.
low: stays back to waste the opponents, shoots better and runs for the flag less.
The effect is measured when you choose: pick again after your player has improved.</source>
        <extracomment>One caption a line: break the lines where they fit the card</extracomment>
        <translation>hoch: läuft öfter zur Flagge und schießt etwas schlechter.
normal: spielt sein eigenes Spiel.
niedrig: bleibt hinten und schaltet die Gegner aus, schießt besser und läuft seltener zur Flagge.
Die Wirkung wird gemessen, wenn du wählst: Wähl neu, sobald dein Spieler besser geworden ist.</translation>
    </message>
    <message>
        <source>Player at position %1</source>
        <translation>Spieler auf Position %1</translation>
    </message>
    <message>
        <source>What the player at this position goes for in the match. The choice stays with the position.</source>
        <translation>Worauf der Spieler auf dieser Position im Spiel aus ist. Die Wahl bleibt bei der Position.</translation>
    </message>
    <message>
        <source>Effect of the priority, position %1</source>
        <translation>Wirkung der Priorität, Position %1</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>Shooting %1, runs %2</source>
        <translation>Schießen %1, Läufe %2</translation>
    </message>
    <message>
        <source>Deal</source>
        <extracomment>The button that pays the player at this position for a boost</extracomment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Pay him the price and he will do his best in the next match: his shooting and tactics go up by %1 to %2 until it ends.</source>
        <extracomment>%1 to %2 is how much his shooting and tactics go up</extracomment>
        <translation>Zahl ihm den Preis, und er gibt im nächsten Spiel sein Bestes: Schießen und Taktik steigen um %1 bis %2, bis es vorbei ist.</translation>
    </message>
    <message>
        <source>Price of a boost, position %1</source>
        <translation>Preis einer Prämie, Position %1</translation>
    </message>
    <message>
        <source>Answer, position %1</source>
        <translation>Antwort, Position %1</translation>
    </message>
    <message>
        <source>%1 will do his best</source>
        <extracomment>The answer of the player who took the money for a boost; %1 is his name</extracomment>
        <translation>%1 gibt sein Bestes</translation>
    </message>
    <message>
        <source>Positions %1 and %2 swapped</source>
        <translation>Positionen %1 und %2 getauscht</translation>
    </message>
    <message>
        <source>%1 will do his best; cash %2</source>
        <extracomment>The news of a boost paid: %1 is the player, %2 the cash left (&quot;$1500&quot;)</extracomment>
        <translation>%1 gibt sein Bestes; Kasse %2</translation>
    </message>
    <message>
        <source>The deal</source>
        <extracomment>What costs too much, in &quot;%1 costs $120; you have $80&quot;</extracomment>
        <translation>Die Prämie</translation>
    </message>
    <message>
        <source>Deal with %1 for %2</source>
        <extracomment>%1 is the player at the position, %2 the price of his boost (&quot;$258&quot;)</extracomment>
        <translation>%1 die Prämie von %2 zahlen</translation>
    </message>
    <message>
        <source>Flag priority of %1: %2</source>
        <extracomment>%1 is the player, %2 the priority (&quot;high&quot;, &quot;regular&quot;, &quot;low&quot;)</extracomment>
        <translation>Flaggenlauf-Priorität von %1: %2</translation>
    </message>
</context>
<context>
    <name>ui::TeamPage</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Amateur league</source>
        <translation>Amateurliga</translation>
    </message>
    <message>
        <source>Pro league</source>
        <translation>Profiliga</translation>
    </message>
    <message>
        <source>Major league</source>
        <translation>Spitzenliga</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Unmöglich</translation>
    </message>
    <message>
        <source>The other teams improve slowly.</source>
        <translation>Die anderen Teams werden langsam besser.</translation>
    </message>
    <message>
        <source>The other teams improve at a gentle pace.</source>
        <translation>Die anderen Teams werden gemächlich besser.</translation>
    </message>
    <message>
        <source>The other teams train hard: expect them to get better every week.</source>
        <translation>Die anderen Teams trainieren hart: Rechne damit, dass sie jede Woche besser werden.</translation>
    </message>
    <message>
        <source>The other teams train very hard. Only a well-run club keeps up.</source>
        <translation>Die anderen Teams trainieren sehr hart. Nur ein gut geführter Verein hält mit.</translation>
    </message>
    <message>
        <source>The other teams improve at a frightening pace. Good luck.</source>
        <translation>Die anderen Teams werden beängstigend schnell besser. Viel Glück.</translation>
    </message>
    <message>
        <source>Your squad</source>
        <translation>Dein Kader</translation>
    </message>
    <message>
        <source>Shooting accuracy</source>
        <translation>Treffsicherheit</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierer</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>flags taken</source>
        <translation>Flaggen geholt</translation>
    </message>
    <message>
        <source>flags hung</source>
        <translation>Flaggen gehisst</translation>
    </message>
    <message>
        <source>Player at position %1</source>
        <extracomment>What a screen reader hears for each value of the row of position %1</extracomment>
        <translation>Spieler auf Position %1</translation>
    </message>
    <message>
        <source>Shooting accuracy, position %1</source>
        <translation>Treffsicherheit, Position %1</translation>
    </message>
    <message>
        <source>Tactics, position %1</source>
        <translation>Taktik, Position %1</translation>
    </message>
    <message>
        <source>Marker, position %1</source>
        <translation>Markierer, Position %1</translation>
    </message>
    <message>
        <source>Tags, position %1</source>
        <translation>Markierungen, Position %1</translation>
    </message>
    <message>
        <source>Flags taken, position %1</source>
        <translation>Flaggen geholt, Position %1</translation>
    </message>
    <message>
        <source>Flags hung, position %1</source>
        <translation>Flaggen gehisst, Position %1</translation>
    </message>
    <message>
        <source>Swap markers</source>
        <translation>Markierer tauschen</translation>
    </message>
    <message>
        <source>Your supporters favorite player</source>
        <translation>Der Liebling deiner Fans</translation>
    </message>
    <message>
        <source>Tags and flags win the crowd over.</source>
        <translation>Markierungen und Flaggen erobern die Fans.</translation>
    </message>
    <message>
        <source>Trophies</source>
        <translation>Pokale</translation>
    </message>
    <message>
        <source>Trophy room</source>
        <translation>Trophäenraum</translation>
    </message>
    <message>
        <source>The cups your club won for the first three places of a season.</source>
        <translation>Die Pokale, die dein Verein für die ersten drei Plätze einer Saison gewonnen hat.</translation>
    </message>
    <message>
        <source>The club</source>
        <translation>Der Verein</translation>
    </message>
    <message>
        <source>League place:</source>
        <translation>Tabellenplatz:</translation>
    </message>
    <message>
        <source>League place</source>
        <translation>Tabellenplatz</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>League points</source>
        <translation>Punkte in der Liga</translation>
    </message>
    <message>
        <source>Next opponent:</source>
        <translation>Nächster Gegner:</translation>
    </message>
    <message>
        <source>Next opponent</source>
        <translation>Nächster Gegner</translation>
    </message>
    <message>
        <source>Matches without a loss:</source>
        <translation>Spiele ohne Niederlage:</translation>
    </message>
    <message>
        <source>Matches without a loss</source>
        <translation>Spiele ohne Niederlage</translation>
    </message>
    <message>
        <source>Coach:</source>
        <translation>Trainer:</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Training points in the pool:</source>
        <translation>Trainingspunkte im Vorrat:</translation>
    </message>
    <message>
        <source>Training points</source>
        <translation>Trainingspunkte</translation>
    </message>
    <message>
        <source>Sponsor:</source>
        <translation>Sponsor:</translation>
    </message>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Artifacts:</source>
        <translation>Artefakte:</translation>
    </message>
    <message>
        <source>Artifacts owned</source>
        <translation>Artefakte im Besitz</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the options</source>
        <translation>Die Optionen schließen</translation>
    </message>
    <message>
        <source>Back to your squad. Esc does the same.</source>
        <translation>Zurück zu deinem Kader. Esc tut dasselbe.</translation>
    </message>
    <message>
        <source>Difficulty level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>How fast the other teams of the league improve.
Picking another level starts a new game.</source>
        <translation>Wie schnell die anderen Teams der Liga besser werden.
Eine andere Stufe startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Difficulty level: %1</source>
        <extracomment>%1 is the level, e.g. &quot;Pro league&quot;</extracomment>
        <translation>Schwierigkeit: %1</translation>
    </message>
    <message>
        <source>%1
Picking it starts a new game.</source>
        <extracomment>%1 is the line on one difficulty level</extracomment>
        <translation>%1
Diese Wahl startet ein neues Spiel.</translation>
    </message>
    <message>
        <source>Games per season</source>
        <translation>Spiele pro Saison</translation>
    </message>
    <message>
        <source>A season of %1 weeks plays %2 matches. Any number from %3 to %4; press Enter to keep it.</source>
        <extracomment>%1 is the first season&apos;s weeks, %2 its matches, %3 to %4 the weeks allowed</extracomment>
        <translation>Eine Saison von %1 Wochen hat %2 Spiele. Jede Zahl von %3 bis %4; drück Enter, um sie zu übernehmen.</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The button that keeps the games per season typed in</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Enter the games per season</source>
        <translation>Die Spiele pro Saison übernehmen</translation>
    </message>
    <message>
        <source>Your team&apos;s name</source>
        <translation>Name deines Teams</translation>
    </message>
    <message>
        <source>The name the league, the schedule and the scoreboard show for your team.</source>
        <translation>Der Name, den Liga, Spielplan und Anzeigetafel für dein Team zeigen.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <source>The difficulty and the games per season can be changed
until the first match of a game has been played.
Your team&apos;s name can be changed at any time.</source>
        <extracomment>One caption a line: break the lines where they fit the card</extracomment>
        <translation>Schwierigkeit und Spiele pro Saison lassen sich ändern,
bis das erste Spiel ausgetragen ist.
Den Namen deines Teams kannst du jederzeit ändern.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The orbs owned: %1 of the %2 the shop sells</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>place</comment>
        <extracomment>The league place: %1 is the place (&quot;3rd&quot;), %2 the number of teams</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This will start a new game. Go ahead?</source>
        <translation>Damit beginnt ein neues Spiel. Weiter?</translation>
    </message>
    <message>
        <source>Start a new game at this difficulty?</source>
        <translation>Ein neues Spiel mit dieser Schwierigkeit starten?</translation>
    </message>
    <message>
        <source>ok</source>
        <extracomment>The season length typed in is kept</extracomment>
        <translation>Alles klar</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>the value is off limits</source>
        <translation>der Wert liegt außerhalb der Grenzen</translation>
    </message>
    <message>
        <source>Positions %1 and %2 swapped their markers</source>
        <translation>Positionen %1 und %2 haben ihre Markierer getauscht</translation>
    </message>
</context>
<context>
    <name>ui::TrainingPage</name>
    <message>
        <source>None</source>
        <translation>Keins</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Advanced </source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>No training: nobody improves, and nothing to pay.</source>
        <translation>Kein Training: Niemand wird besser, und es kostet nichts.</translation>
    </message>
    <message>
        <source>A little practice after every match, at a small weekly price.</source>
        <translation>Ein wenig Übung nach jedem Spiel, für einen kleinen Wochenpreis.</translation>
    </message>
    <message>
        <source>Proper practice after every match: a fair chance to improve.</source>
        <translation>Richtiges Training nach jedem Spiel: eine faire Chance, besser zu werden.</translation>
    </message>
    <message>
        <source>The hardest drill your coach knows: the best chance to improve, at the top price.</source>
        <translation>Der härteste Drill, den dein Trainer kennt: die beste Chance, besser zu werden, zum höchsten Preis.</translation>
    </message>
    <message>
        <source>Shooting training</source>
        <translation>Schießtraining</translation>
    </message>
    <message>
        <source>How hard your coach drills the players&apos; shooting after every match. A higher level gives a better chance to improve, and costs more every week.</source>
        <translation>Wie hart dein Trainer nach jedem Spiel das Schießen der Spieler drillt. Eine höhere Stufe gibt eine bessere Chance, besser zu werden, und kostet jede Woche mehr.</translation>
    </message>
    <message>
        <source>Shooting training: %1</source>
        <extracomment>%1 is the level, e.g. &quot;Basic&quot;</extracomment>
        <translation>Schießtraining: %1</translation>
    </message>
    <message>
        <source>Shooting training price a week: %1</source>
        <extracomment>%1 is the level, e.g. &quot;Basic&quot;</extracomment>
        <translation>Wochenpreis Schießtraining: %1</translation>
    </message>
    <message>
        <source>Tactics training</source>
        <translation>Taktiktraining</translation>
    </message>
    <message>
        <source>How hard your coach drills the players&apos; tactics after every match. A higher level gives a better chance to improve, and costs more every week.</source>
        <translation>Wie hart dein Trainer nach jedem Spiel die Taktik der Spieler drillt. Eine höhere Stufe gibt eine bessere Chance, besser zu werden, und kostet jede Woche mehr.</translation>
    </message>
    <message>
        <source>Tactics training: %1</source>
        <extracomment>%1 is the level, e.g. &quot;Basic&quot;</extracomment>
        <translation>Taktiktraining: %1</translation>
    </message>
    <message>
        <source>Tactics training price a week: %1</source>
        <extracomment>%1 is the level, e.g. &quot;Basic&quot;</extracomment>
        <translation>Wochenpreis Taktiktraining: %1</translation>
    </message>
    <message>
        <source>How training works</source>
        <translation>So funktioniert das Training</translation>
    </message>
    <message>
        <source>Training improves your players shooting accuracy and tactics.
Payments for training are deducted every week
The better coach you got the more money you pay for training. 
Your coach is able to improve the players by using training points from the pool. 
When there are no points in the pool, your players are not improving, so you don&apos;t wanna run outa these points
Price of training points changes depending on how good your coach is and random factors.</source>
        <extracomment>One caption a line, as the game writes them (blanks at line ends included); break the lines where they fit the card</extracomment>
        <translation>Training verbessert die Treffsicherheit und die Taktik deiner Spieler.
Die Kosten fürs Training werden jede Woche abgebucht.
Je besser dein Trainer, desto mehr Geld zahlst du fürs Training.
Dein Trainer verbessert die Spieler mit Trainingspunkten aus dem Vorrat.
Ist der Vorrat leer, werden deine Spieler nicht besser, also lass dir
die Punkte lieber nicht ausgehen.
Der Preis der Trainingspunkte hängt davon ab, wie gut dein Trainer ist, und vom Zufall.</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Training bill a week</source>
        <translation>Trainingskosten pro Woche</translation>
    </message>
    <message>
        <source>Coach&apos;s shooting training</source>
        <translation>Schießtraining des Trainers</translation>
    </message>
    <message>
        <source>Coach&apos;s tactics training</source>
        <translation>Taktiktraining des Trainers</translation>
    </message>
    <message>
        <source>Training points</source>
        <translation>Trainingspunkte</translation>
    </message>
    <message>
        <source>pool</source>
        <extracomment>The training points in the pool, beside their number</extracomment>
        <translation>Vorrat</translation>
    </message>
    <message>
        <source>Training points in the pool</source>
        <translation>Trainingspunkte im Vorrat</translation>
    </message>
    <message>
        <source>Price of %1 points</source>
        <extracomment>%1 is the number of training points a purchase brings</extracomment>
        <translation>Preis für %1 Punkte</translation>
    </message>
    <message>
        <source>Price of %1 training points</source>
        <translation>Preis für %1 Trainingspunkte</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>%1 more points for the pool. Each improvement your coach gets out of a player uses up points.</source>
        <translation>%1 Punkte mehr für den Vorrat. Jede Verbesserung, die dein Trainer aus einem Spieler herausholt, verbraucht Punkte.</translation>
    </message>
    <message>
        <source>Training points bought; cash %1</source>
        <extracomment>%1 is the cash left (&quot;$1500&quot;)</extracomment>
        <translation>Trainingspunkte gekauft; Kasse %1</translation>
    </message>
    <message>
        <source>Training points</source>
        <comment>what costs too much</comment>
        <extracomment>What costs too much, in &quot;%1 costs $120; you have $80&quot;</extracomment>
        <translation>Der Kauf von Trainingspunkten</translation>
    </message>
    <message>
        <source>Buy %1 training points for %2</source>
        <extracomment>%1 is the number of points a purchase brings, %2 their price (&quot;$120&quot;)</extracomment>
        <translation>%1 Trainingspunkte für %2 kaufen</translation>
    </message>
</context>
<context>
    <name>ui::WeekChart</name>
    <message>
        <source>Cash after each week</source>
        <translation>Kasse nach jeder Woche</translation>
    </message>
    <message>
        <source>League place after each week</source>
        <translation>Tabellenplatz nach jeder Woche</translation>
    </message>
    <message>
        <source>prize places</source>
        <extracomment>The band of the place chart that wins a trophy</extracomment>
        <translation>Preisplätze</translation>
    </message>
    <message>
        <source>relegation</source>
        <extracomment>The band of the place chart that goes down</extracomment>
        <translation>Abstieg</translation>
    </message>
    <message>
        <source>place %1</source>
        <extracomment>A place in the league table as a chart reads it out: &quot;place 3&quot;</extracomment>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>Week %1: %2</source>
        <extracomment>%1 is the week&apos;s number, %2 its value (&quot;$2450&quot;, &quot;place 3&quot;)</extracomment>
        <translation>Woche %1: %2</translation>
    </message>
    <message>
        <source>No week settled yet.</source>
        <translation>Noch keine Woche abgerechnet.</translation>
    </message>
    <message numerus="yes">
        <source>%n week(s): %1 after week %2</source>
        <extracomment>%n weeks shown; %1 the value after the first, week %2</extracomment>
        <translation>
            <numerusform>%n Woche: %1 nach Woche %2</numerusform>
            <numerusform>%n Wochen: %1 nach Woche %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s): %1 after week %2, %3 after week %4</source>
        <extracomment>%n weeks shown; %1 the value after the first, week %2; %3 after the last, week %4</extracomment>
        <translation>
            <numerusform>%n Woche: %1 nach Woche %2, %3 nach Woche %4</numerusform>
            <numerusform>%n Wochen: %1 nach Woche %2, %3 nach Woche %4</numerusform>
        </translation>
    </message>
    <message>
        <source>; lowest %1 after week %2, highest %3 after week %4.</source>
        <extracomment>Follows the weeks of a cash chart&apos;s summary: the lowest cash %1 after week %2, the highest %3 after week %4</extracomment>
        <translation>; am wenigsten %1 nach Woche %2, am meisten %3 nach Woche %4.</translation>
    </message>
    <message>
        <source>; best %1 after week %2, worst %3 after week %4.</source>
        <translation>; am besten %1 nach Woche %2, am schlechtesten %3 nach Woche %4.</translation>
    </message>
    <message>
        <source>Nothing to show yet: no week of this season is settled.</source>
        <extracomment>What an empty chart of the season history shows in place of its axes</extracomment>
        <translation>Noch nichts zu zeigen: keine Woche dieser Saison ist abgerechnet.</translation>
    </message>
</context>
<context>
    <name>ui::refusalText</name>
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
</context>
</TS>
