<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ui::GuideDialog</name>
    <message numerus="yes">
        <source>%n match(es)</source>
        <extracomment>How long an unbeaten run a sponsor wants to see beaten: &quot;more than 2 matches&quot;</extracomment>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>The league points a week a sponsor wants</extracomment>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SeasonHistory</name>
    <message numerus="yes">
        <source>In play: %n match(es) played, %1 in the table</source>
        <extracomment>%n matches of the season are played; %1 is the place after the last (&quot;3rd&quot;)</extracomment>
        <translation>
            <numerusform>In play: %n match played, %1 in the table</numerusform>
            <numerusform>In play: %n matches played, %1 in the table</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Game over: %n match(es) played, %1 in the table</source>
        <extracomment>The season the run ended in, out of cash: %n matches of it were played; %1 is the place after the last (&quot;7th&quot;)</extracomment>
        <translation>
            <numerusform>Game over: %n match played, %1 in the table</numerusform>
            <numerusform>Game over: %n matches played, %1 in the table</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::WeekChart</name>
    <message numerus="yes">
        <source>%n week(s): %1 after week %2</source>
        <extracomment>%n weeks shown; %1 the value after the first, week %2</extracomment>
        <translation>
            <numerusform>%n week: %1 after week %2</numerusform>
            <numerusform>%n weeks: %1 after week %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s): %1 after week %2, %3 after week %4</source>
        <extracomment>%n weeks shown; %1 the value after the first, week %2; %3 after the last, week %4</extracomment>
        <translation>
            <numerusform>%n week: %1 after week %2, %3 after week %4</numerusform>
            <numerusform>%n weeks: %1 after week %2, %3 after week %4</numerusform>
        </translation>
    </message>
</context>
</TS>
