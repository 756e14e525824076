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
        <source>Upgrade the plantation</source>
        <translation>Plantage ausbauen</translation>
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
        <source>%1 agrees</source>
        <extracomment>A sponsor&apos;s answer; %1 is his name</extracomment>
        <translation>%1 sagt zu</translation>
    </message>
    <message>
        <source>%1 is not convinced</source>
        <extracomment>A sponsor&apos;s answer; %1 is his name</extracomment>
        <translation>%1 ist nicht überzeugt</translation>
    </message>
    <message>
        <source>The upgrade</source>
        <extracomment>What a refusal speaks of: &quot;The upgrade costs $500; you have $300&quot;</extracomment>
        <translation>Der Ausbau</translation>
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
        <extracomment>An orb&apos;s description in two lines: &quot;Orb of Kravon increases the income / from Kravon production by %1% or more&quot;; %1 is the share in per cent</extracomment>
        <translation>Die Kugel des Kravon steigert die</translation>
    </message>
    <message>
        <source>from Kravon production by %1% or more</source>
        <translation>Einnahmen aus Kravon um %1 % oder mehr</translation>
    </message>
    <message>
        <source>Orb of Training pool adds %1 points to</source>
        <extracomment>An orb&apos;s description in three lines: &quot;Orb of Training pool adds %1 points to / the training pool each week at no cost / whatsoever&quot;; %1 is a number of training points</extracomment>
        <translation>Die Kugel des Trainingspools bringt %1</translation>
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
        <source>Buy the %1</source>
        <comment>a marker</comment>
        <extracomment>%1 is the marker&apos;s brand name</extracomment>
        <translation>%1 kaufen</translation>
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
        <source>Sell the selected player&apos;s marker</source>
        <translation>Den Markierer des ausgewählten Spielers verkaufen</translation>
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
        <source>Buy the %1</source>
        <comment>an orb</comment>
        <extracomment>%1 is the orb&apos;s name, e.g. &quot;Orb of Wisdom&quot;</extracomment>
        <translation>%1 kaufen</translation>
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
</TS>
