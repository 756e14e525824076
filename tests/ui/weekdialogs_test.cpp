// What the main window shows behind each of the week's dialogs, read while the dialog is
// open: the header, the training pool and the match board as the league has written them
// by that dialog's moment; and, once the last dialog is closed, the settled week.

#include "support.h"

#include <QTimer>

using namespace uitest;

namespace {

// The labels a player sees around a dialog of the week.
struct Behind {
    QString yscore, oscore, lbltime;
    QStringList statuses; // ystatus1..5, then ostatus1..5
    bool clock = false, ownpanel = false, opppanel = false;
    QString lblcash, weeknumber, lblseason, tpnumber;
};

void expectsame(const Behind& seen, const Behind& want) {
    EXPECT_EQ(seen.yscore, want.yscore);
    EXPECT_EQ(seen.oscore, want.oscore);
    EXPECT_EQ(seen.lbltime, want.lbltime);
    EXPECT_EQ(seen.statuses, want.statuses);
    EXPECT_EQ(seen.clock, want.clock) << "Panel39";
    EXPECT_EQ(seen.ownpanel, want.ownpanel) << "Panel40";
    EXPECT_EQ(seen.opppanel, want.opppanel) << "Panel41";
    EXPECT_EQ(seen.lblcash, want.lblcash);
    EXPECT_EQ(seen.weeknumber, want.weeknumber);
    EXPECT_EQ(seen.lblseason, want.lblseason);
    EXPECT_EQ(seen.tpnumber, want.tpnumber);
}

QStringList nostatuses() {
    return QStringList(10, QString());
}

// The ten statuses with the given own and opposing positions tagged.
QStringList tagged(std::initializer_list<int> own, std::initializer_list<int> opp) {
    QStringList out = nostatuses();
    for (int p : own) {
        out[p - 1] = "tagged";
    }
    for (int p : opp) {
        out[4 + p] = "tagged";
    }
    return out;
}

QString n(std::int64_t v) {
    return QString::number(v);
}

class WeekDialogs : public WindowTest {
protected:
    WeekDialogs() : WindowTest(steppingclock()) {}

    Behind behind() {
        Behind b;
        b.yscore = text("yscore");
        b.oscore = text("oscore");
        b.lbltime = text("lbltime");
        for (const char* side : {"ystatus", "ostatus"}) {
            for (int p = 1; p <= 5; ++p) {
                b.statuses << text(QString("%1%2").arg(side).arg(p));
            }
        }
        b.clock = isshown("Panel39");
        b.ownpanel = isshown("Panel40");
        b.opppanel = isshown("Panel41");
        b.lblcash = text("lblcash");
        b.weeknumber = text("weeknumber");
        b.lblseason = text("lblseason");
        b.tpnumber = text("tpnumber");
        return b;
    }
    // Reads the labels behind the dialog of class `classname` while it is open.
    void readbehind(const QString& classname, Behind& into) {
        answers().dialog(classname, [this, &into](QDialog&) { into = behind(); });
    }

    // A club that trains hard from a full pool and books nothing else, so the pool and the
    // cash shown at each moment differ from the settled week's.
    void hardtraining() {
        arrange().tppool = 40;
        arrange().coachshooting = 90;
        arrange().coachtactics = 90;
        form().game().setshootinglevel(3);
        form().game().settacticslevel(3);
        form().paint();
    }
    void lastweek() { arrange().week = arrange().seasonlength - 1; }
    // The user's team at `place`, the others far apart, so no result of the week moves it.
    void place(int where) {
        std::vector<int> order{2, 3, 4, 5, 6, 7, 8, 9, 10};
        order.insert(order.begin() + (where - 1), 1);
        for (int i = 1; i <= 10; ++i) {
            arrange().tableteam[i] = order[static_cast<std::size_t>(i - 1)];
            arrange().tablepoints[i] = (11 - i) * 100;
        }
    }

    // A match in its last minute: the score and the tags as given, on the board as a
    // refresh between ticks shows them, and the next tick the last of the match.
    void lastminute(int own, int opp, std::initializer_list<int> owntags,
                    std::initializer_list<int> opptags) {
        click("Start");
        form().timer()->stop(); // the ticks come from the test
        arrange().ownscore = own;
        arrange().oppscore = opp;
        for (int p : owntags) {
            arrange().owntagged[p] = 1;
        }
        for (int p : opptags) {
            arrange().opptagged[p] = 1;
        }
        arrange().clock = 15;
        arrange().phase = 2;
        arrange().ownactor = 5;
        arrange().oppactor = 5;
        arrange().actiontype = 5; // a run for the flag: nothing more happens in its last tick
        form().refreshscreen();
    }
    // The opponent's fifth player is stalked in the next tick, with no chance to escape.
    void fifthtagnext() {
        arrange().clock = 9;
        arrange().actiontype = 4;
        arrange().tacticsedge = 20;
        form().refreshscreen();
    }
    void lasttick() {
        form().nextaction();
        ASSERT_FALSE(state().matchrunning) << "the match did not end";
    }

    // After the week's last dialog: the match off the board and the settled week shown.
    void expectsettled() {
        expectsame(behind(), {"", "", "", nostatuses(), false, false, false, n(state().cash),
                              n(state().week), n(state().season), n(state().tppool)});
        EXPECT_TRUE(isshown("Start"));
    }
};

TEST_F(WeekDialogs, AnOrdinaryWeeksResultComesBeforeTheTrainingIsShown) {
    hardtraining();
    const auto week = state().week;
    lastminute(30, 15, {3}, {2});
    Behind result;
    readbehind("Tresults", result);
    lasttick();
    ASSERT_LT(state().tppool, 40) << "the players trained on the pool";
    expectsame(result, {"30", "15", "15", tagged({3}, {2}), true, true, true, n(state().cash),
                        n(week + 1), "1", "40"});
    expectsettled();
}

// The pages' values that only a screen refresh writes: the shop's prices, the squad's
// trained values, the table's points. Behind the result dialog they are still last week's;
// the refresh after it shows the new ones.
TEST_F(WeekDialogs, ThePagesShowTheWeeksNewValuesOnlyAfterTheResult) {
    hardtraining();
    // By name where the label has one, else by what a reader hears it as.
    const QStringList labels{"price11", "aprice5", "s1", "shoot1", "teampoints1"};
    const QStringList spoken{"Your team strength", "Opponent's team strength", "League points"};
    const auto shown = [&] {
        QStringList out;
        for (const auto& l : labels) {
            out << text(l);
        }
        for (auto* l : form().findChildren<QLabel*>()) {
            if (spoken.contains(l->accessibleName())) {
                out << l->accessibleName() + ": " + l->text();
            }
        }
        return out;
    };
    const QStringList before = shown();
    lastminute(30, 15, {3}, {2});
    ASSERT_EQ(shown(), before) << "the match itself changes none of them";
    QStringList behindresult;
    answers().dialog("Tresults", [&](QDialog&) { behindresult = shown(); });
    lasttick();
    EXPECT_EQ(behindresult, before);
    // And after it the week is there: new prices, the trained squad, the points won.
    const QStringList after = shown();
    EXPECT_EQ(after[0], "Price: $" + n(state().markerprice[11]));
    EXPECT_EQ(after[1], "Price:  $" + n(state().orbprice[5]));
    EXPECT_EQ(after[2], n(state().player[1][1].shooting));
    EXPECT_EQ(after[4], n(state().tablepoints[1]));
    EXPECT_TRUE(after.contains("Your team strength: " + n(form().game().teamstrength(1))));
    EXPECT_NE(after, before);
}

TEST_F(WeekDialogs, TheSeasonEndComesOnTheClearedBoardBeforeTheWeeksMoney) {
    hardtraining();
    lastweek();
    place(1);
    const auto length = state().seasonlength;
    lastminute(30, 15, {3}, {2});
    Behind seasonend, result;
    readbehind("Tendseason", seasonend);
    readbehind("Tresults", result);
    lasttick();
    ASSERT_EQ(answers().seen, QStringList({"Tendseason", "Tresults"}));
    ASSERT_GT(form().game().trainingcost(), 0);
    // The prize is on the cash, the week's training not yet; the old season still stands.
    expectsame(seasonend, {"0", "0", "", nostatuses(), false, false, false,
                           n(state().cash + form().game().trainingcost()), n(length), "1", "40"});
    expectsame(result,
               {"0", "0", "", nostatuses(), false, false, false, n(state().cash), "1", "2", "40"});
    expectsettled();
    EXPECT_EQ(text("lblseason"), "2");
}

TEST_F(WeekDialogs, TheFifthTagsTwentyPointsAreInTheResultDialogOnly) {
    lastminute(20, 5, {}, {1, 2, 3, 4});
    fifthtagnext();
    Behind result;
    QString yoscore;
    answers().dialog("Tresults", [&](QDialog& d) {
        result = behind();
        yoscore = uitest::text(d, "yoscore");
    });
    const auto week = state().week;
    const auto pool = state().tppool;
    lasttick();
    EXPECT_EQ(yoscore, "45");
    expectsame(result, {"25", "5", "9", tagged({}, {1, 2, 3, 4, 5}), true, true, true,
                        n(state().cash), n(week + 1), "1", n(pool)});
    expectsettled();
}

TEST_F(WeekDialogs, TheGameOverShowsTheCashThatEndedTheRun) {
    struct Case {
        const char* name;
        bool seasonend;
    };
    for (const Case c : {Case{"bankrupt", false}, Case{"bankrupt at the season's end", true}}) {
        SCOPED_TRACE(c.name);
        if (c.seasonend) {
            windows.show(); // the first case closed the window
            answers().box("Are you sure?", QMessageBox::Yes, "New game");
            trigger("Newgame1");
            lastweek();
            place(5);
        }
        hardtraining();
        arrange().cash = -100000;
        form().paintheader();
        const auto week = state().week;
        lastminute(10, 25, {1}, {});
        Behind seasonend, gameover;
        if (c.seasonend) {
            readbehind("Tendseason", seasonend);
        }
        readbehind("TForm5", gameover);
        lasttick();
        EXPECT_FALSE(form().isVisible()) << "the run is over";
        if (c.seasonend) {
            expectsame(gameover, {"0", "0", "", nostatuses(), false, false, false, n(state().cash),
                                  "1", "2", "40"});
        } else {
            expectsame(gameover, {"10", "25", "15", tagged({1}, {}), true, true, true,
                                  n(state().cash), n(week + 1), "1", "40"});
        }
        // The window closes on the settled week's header and pool.
        EXPECT_EQ(text("lblcash"), n(state().cash));
        EXPECT_EQ(text("weeknumber"), n(state().week));
        EXPECT_EQ(text("tpnumber"), n(state().tppool));
        answers().seen.clear();
    }
}

TEST_F(WeekDialogs, ARelegationShowsItsDialogOnTheClearedBoardOfTheLastWeek) {
    hardtraining();
    lastweek();
    place(10);
    const auto length = state().seasonlength;
    const auto cashbefore = state().cash;
    lastminute(0, 0, {}, {});
    Behind seasonend;
    readbehind("Tendseason", seasonend);
    lasttick();
    EXPECT_FALSE(form().isVisible());
    const auto paid = state().cash - cashbefore;
    EXPECT_TRUE(paid >= 100 && paid <= 199) << "a tie pays " << paid << ", and nothing else";
    expectsame(seasonend, {"0", "0", "", nostatuses(), false, false, false, n(state().cash),
                           n(length), "1", "40"});
}

} // namespace
