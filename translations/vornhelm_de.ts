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
</TS>
