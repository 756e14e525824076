<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <source>Replace the player at position %1 with the candidate</source>
        <translation>Den Spieler auf Position %1 durch den Kandidaten ersetzen</translation>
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
        <source>Flag priority of position %1: %2</source>
        <extracomment>%1 is the position, %2 the priority (&quot;high&quot;, &quot;regular&quot;, &quot;low&quot;)</extracomment>
        <translation>Flaggenlauf-Priorität von Position %1: %2</translation>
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
        <source>Deal with the player at position %1</source>
        <translation>Dem Spieler auf Position %1 die Prämie zahlen</translation>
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
        <extracomment>One caption a line, as the game has always written them (blanks at line ends included); break the lines where they fit the card</extracomment>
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
        <source>Buy %1 training points</source>
        <translation>%1 Trainingspunkte kaufen</translation>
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
</context>
</TS>
