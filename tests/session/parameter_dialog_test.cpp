// The parameter dialog "&Paramètres": opening, keys, Annuler and the checks of OK, driven through
// the controller as the window drives it.
#include "session/parameter_dialog.h"

#include <gtest/gtest.h>

#include "core/control_keys.h"
#include "support/controller_fixture.h"

namespace velmora {
namespace {

// Key codes passed to parameterKey. The last tests show that 13 (Enter) acts as the OK of the tab
// it is pressed on, and 32 (Space) moves the dialog to the next visible tab.
constexpr int kEnter = 13;
constexpr int kSpace = 32;

// The whole warning expected when m is typed as 2 while g stays 9.81 and one force P of 9.81 N
// exists: mg = 2 × 9.81 = 19.62 N. The lines are joined by "\r", and the test compares the full
// text, so any change of wording or number format fails it.
const char* const kWeightWarningForTwoKilograms =
    "Attention ! Une force nommée P a été définie. Sa valeur est de 9.81 N.\r"
    "Si elle représente le poids de l'objet, elle doit être telle que P = mg.\r"
    "Or, le produit mg vaut 19.62 N.\r"
    "Pour modifier la valeur de m ou de g, cliquer sur Annuler.\r"
    "Pour conserver tout de même les valeurs de m et g, clicker sur OK";

// Each test types by writing box captions straight into the view and then calls parameterOk,
// parameterCancel or parameterKey, which read the captions as they stand at that moment.
class ParameterDialogTest : public test::ControllerTest {
protected:
    ParameterDialogTest() : ControllerTest("velmora-param-") {}

    // Start-up with the given regional form of 9.81, then "&Paramètres".
    void open(const std::string& regional981 = "9.81") {
        // The regional form of 9.81 decides which decimal separator the dialog accepts: "9,81"
        // means a comma, "9.81" a point. Messages from start-up are dropped, so assertions see
        // only those raised by the dialog.
        m_controller.load(regional981);
        m_user.messages.clear();
        m_controller.command(key::mnuparam);
    }

    void type(int tab, const std::string& text) { view()[parameterBoxName(tab)].caption = text; }
    std::string box(int tab) { return view()[parameterBoxName(tab)].caption; }
    // Whether the dialog is shown is read from the visibility of the tab control SSTab.
    bool dialogShown() { return view()[key::SSTab].visible; }

    // Fills a force slot directly. The P = mg checks look only at slots 1 to count, so a test must
    // also set forces().list.count, or the force is ignored.
    void addForce(int slot, const std::string& name, double fx, double fy) {
        Force& f = forces().list.at(slot);
        f.name = name;
        f.fx = fx;
        f.fy = fy;
    }
};

// The comma regional form shapes every box. dt 0.0125 shows as "1,3E-02" (one digit, one decimal,
// exponent), m and q show their starting values 1 and 1.6E-19, g shows two decimals ("9,80"), and
// N shows as a plain integer. Opening also sets the command number to 44.
TEST_F(ParameterDialogTest, OpeningShowsTheDialogWithTheFieldsInTheirFormats) {
    m_controller.load("9,81");
    interaction().commandNumber = 0;
    state().dt = 0.0125;
    state().N = 30000;
    state().g = 9.8;
    m_controller.command(key::mnuparam);
    EXPECT_EQ(interaction().commandNumber, 44);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(box(0), "1,3E-02");
    EXPECT_EQ(box(1), "1,0E00");
    EXPECT_EQ(box(2), "1,6E-19");
    EXPECT_EQ(box(3), "9,80");
    EXPECT_EQ(box(4), "30000");
    EXPECT_EQ(view()[key::lblparam(0)].caption, "dt (s) :");
    EXPECT_EQ(view()[key::lblparam(3)].caption, "g (N/kg) :");
    EXPECT_EQ(view()[key::lblparam(4)].caption, "N");
}

// OK on any tab (tab 2 here) reads all five boxes and updates the panel. g 1.625 is shown with two
// decimals as "1.63", while dt, m and q use the mantissa-and-exponent form.
TEST_F(ParameterDialogTest, OkAppliesTheFiveBoxesAndShowsThemInThePanel) {
    open();
    type(0, "0.005");
    type(1, "2.5");
    type(2, "-3E-6");
    type(3, "1.625");
    type(4, "1234");
    m_controller.parameterOk(2);
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().dt, 0.005);
    EXPECT_DOUBLE_EQ(state().m, 2.5);
    EXPECT_DOUBLE_EQ(state().q, -3e-6);
    EXPECT_DOUBLE_EQ(state().g, 1.625);
    EXPECT_DOUBLE_EQ(state().N, 1234);
    EXPECT_EQ(view()[key::lbldt].caption, "5.0E-03");
    EXPECT_EQ(view()[key::lblm].caption, "2.5E00");
    EXPECT_EQ(view()[key::lblq].caption, "-3.0E-06");
    EXPECT_EQ(view()[key::lblg].caption, "1.63");
    EXPECT_EQ(interaction().commandNumber, 44);  // only the g tab runs the field command
}

// refilled is what box 0 holds after a refusal: the current dt of 0.01, written again in the
// regional format, not the rejected text.
struct SeparatorCase {
    const char* regional981;
    const char* typed;
    const char* refusal;  // nullptr: accepted
    const char* refilled;
};

class ParameterSeparatorTest : public ParameterDialogTest,
                               public ::testing::WithParamInterface<SeparatorCase> {};

// Only box 0, the box of the tab whose OK was pressed, is checked for the wrong separator. On
// refusal the warning titled "Paramètres régionaux" appears, dt keeps its starting 0.01, and the
// dialog stays open.
TEST_P(ParameterSeparatorTest, OnlyTheRegionalSeparatorIsAccepted) {
    const SeparatorCase& c = GetParam();
    open(c.regional981);
    type(0, c.typed);
    m_controller.parameterOk(0);
    if (c.refusal == nullptr) {
        EXPECT_TRUE(m_user.messages.empty());
        EXPECT_DOUBLE_EQ(state().dt, 0.02);
        EXPECT_FALSE(dialogShown());
        return;
    }
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, c.refusal);
    EXPECT_EQ(m_user.messages[0].title, "Paramètres régionaux");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::Ok);
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(box(0), c.refilled);
}

// Each regional form is paired with each separator: the matching one sets dt to 0.02, the other is
// refused with a hint naming the separator to use.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterSeparatorTest,
    ::testing::Values(
        SeparatorCase{"9,81", "0.02", "Utiliser la virgule au lieu du point", "1,0E-02"},
        SeparatorCase{"9,81", "0,02", nullptr, ""},
        SeparatorCase{"9.81", "0,02", "Utiliser le point au lieu de la virgule", "1.0E-02"},
        SeparatorCase{"9.81", "0.02", nullptr, ""}));

// A wrong separator in another box than the tab's own is not looked for: that box is then simply
// not a number, a type mismatch, which Cancel answers by ending the command.
TEST_F(ParameterDialogTest, WrongSeparatorInAnotherBoxEndsTheCommandAsATypeMismatch) {
    // The comma form is in force, so box 0 passes, but box 1's "1.5" fails conversion. Neither m
    // nor dt changes, which shows m is read before dt is assigned.
    open("9,81");
    type(0, "0,02");
    type(1, "1.5");
    m_controller.parameterOk(0);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Type incompatible"});
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
    EXPECT_DOUBLE_EQ(state().m, 1);
}

// An empty box on the OK's own tab stops the OK with no message: the dialog stays open, and dt is
// not applied even though box 0 holds 0.5.
TEST_F(ParameterDialogTest, EmptyBoxOfTheTabDoesNothing) {
    open();
    type(0, "0.5");
    type(2, "");
    m_controller.parameterOk(2);
    EXPECT_TRUE(m_user.messages.empty());
    EXPECT_TRUE(dialogShown());
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
}

// okTab is the tab whose OK is pressed; box is where the refused text goes, which need not be the
// same tab.
struct RefusalCase {
    int okTab;
    int box;
    const char* typed;
    const char* message;
};

class ParameterRefusalTest : public ParameterDialogTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

// A refusal rewrites the boxes from the current fields, so box 0 goes back from "0.5" to "1.0E-02"
// and N stays at its starting 8000. The panel label of dt stays unchanged too.
TEST_P(ParameterRefusalTest, RefusedEntryReopensTheDialogFromTheFields) {
    const RefusalCase& c = GetParam();
    open();
    type(0, "0.5");  // would be applied if the refusal let the command go on
    type(c.box, c.typed);
    m_controller.parameterOk(c.okTab);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, c.message);
    EXPECT_EQ(m_user.messages[0].title, "Saisie incorrecte");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(dialogShown());
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
    EXPECT_DOUBLE_EQ(state().N, 8000);
    EXPECT_EQ(box(0), "1.0E-02");
    EXPECT_EQ(box(4), "8000");
    EXPECT_EQ(view()[key::lbldt].caption, "1.0E-02");
}

// The refusals cover dt = 0 in two spellings, m = 0, and N below 10, above 1000000 or negative.
// The next test shows 10 and 1000000 themselves are accepted, so both bounds are inclusive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterRefusalTest,
    ::testing::Values(RefusalCase{0, 0, "0", "Intervalle de temps nul : Réessayer"},
                      // Box 0 is checked whichever tab's OK was pressed.
                      RefusalCase{4, 0, "0.0E00", "Intervalle de temps nul : Réessayer"},
                      RefusalCase{1, 1, "0", "Masse nulle : Réessayer"},
                      RefusalCase{4, 4, "9", "Saisie incorrecte : Réessayer"},
                      RefusalCase{4, 4, "1000001", "Saisie incorrecte : Réessayer"},
                      RefusalCase{0, 4, "-50", "Saisie incorrecte : Réessayer"}));

// Both limits of N pass without a message and are stored as typed.
TEST_F(ParameterDialogTest, StepCountLimitsAreAccepted) {
    for (const char* steps : {"10", "1000000"}) {
        open();
        type(4, steps);
        m_controller.parameterOk(4);
        EXPECT_TRUE(m_user.messages.empty()) << steps;
        EXPECT_FALSE(dialogShown()) << steps;
        EXPECT_EQ(state().N, std::stod(steps));
    }
}

// m and g are taken before N is checked: a refused N leaves them set, the panel unchanged.
TEST_F(ParameterDialogTest, RefusedStepCountKeepsTheNewMassAndField) {
    // N = 5 is refused after m and g were stored, so the state holds 3 and 1.6. The panel label of
    // m still shows 1.0E00, because the panel is updated only by an OK that succeeds.
    open();
    type(1, "3");
    type(3, "1.6");
    type(4, "5");
    m_controller.parameterOk(4);
    EXPECT_DOUBLE_EQ(state().m, 3);
    EXPECT_DOUBLE_EQ(state().g, 1.6);
    EXPECT_EQ(view()[key::lblm].caption, "1.0E00");
    EXPECT_EQ(box(1), "3.0E00");  // reopened from the fields as they now are
}

// warns tells whether comparing the force P with m × g must raise the "P = m g !" message.
struct WeightCase {
    const char* mass;
    const char* field;
    bool warns;
};

class ParameterWeightTest : public ParameterDialogTest,
                            public ::testing::WithParamInterface<WeightCase> {};

// The force is named in lower case "p" and is still compared, so the name match ignores case. It
// sits in slot 1 with count 1, and the OK is on the mass tab.
TEST_P(ParameterWeightTest, ForceNamedPIsComparedWithMg) {
    const WeightCase& c = GetParam();
    open();
    addForce(1, "p", 0, -9.81);
    forces().list.count = 1;
    type(1, c.mass);
    type(3, c.field);
    m_controller.parameterOk(1);
    if (!c.warns) {
        EXPECT_TRUE(m_user.messages.empty());
        EXPECT_FALSE(dialogShown());
        EXPECT_DOUBLE_EQ(state().m, std::stod(c.mass));
        return;
    }
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].title, "P = m g !");
    EXPECT_EQ(m_user.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::OkCancel);
}

// The gap is taken relative to P, which is consistent with the division by zero for P = 0 N. For
// example, (10 − 9.81) / 9.81 ≈ 1.9 % passes and (10.1 − 9.81) / 9.81 ≈ 3.0 % warns, so the limit
// lies between these. A mass of 2 kg gives 19.62 N against 9.81 N, which warns.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterWeightTest,
                         ::testing::Values(WeightCase{"1", "9.81", false},
                                           WeightCase{"1", "10", false},   // 1.9 % off
                                           WeightCase{"1", "10.1", true},  // 3.0 % off
                                           WeightCase{"2", "9.81", true}));

// Cancel of the warning keeps the dialog open with m and g as they were, so that "Annuler"
// then leaves every parameter of the next run unchanged.
TEST_F(ParameterDialogTest, CancelOfTheWeightWarningThenAnnulerChangesNothing) {
    // The warning quotes mg = 2 × 9.7 = 19.40 N. Cancel leaves m, g, dt and the panel untouched,
    // and keeps the typed boxes instead of rewriting them from the fields.
    open();
    addForce(1, "p", 0, -9.81);
    forces().list.count = 1;
    type(0, "0.5");
    type(1, "2");
    type(3, "9.7");
    // The fake user answers the next message box with this queued answer.
    m_user.answers.push_back(Answer::Cancel);
    m_controller.parameterOk(1);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_NE(m_user.messages[0].text.find("le produit mg vaut 19.40 N."), std::string::npos);
    EXPECT_TRUE(dialogShown());
    EXPECT_DOUBLE_EQ(state().m, 1);
    EXPECT_DOUBLE_EQ(state().g, 9.81);
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
    EXPECT_EQ(view()[key::lblm].caption, "1.0E00");
    EXPECT_EQ(box(0), "0.5");  // not reopened: what was typed stays
    EXPECT_EQ(box(1), "2");

    m_controller.parameterCancel(1);
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().m, 1);
    EXPECT_DOUBLE_EQ(state().g, 9.81);
}

// OK on the warning keeps the typed mass.
TEST_F(ParameterDialogTest, OkOfTheWeightWarningAppliesTheTypedMass) {
    // Answering OK stores m = 2, updates the panel label and hides the dialog.
    open();
    addForce(1, "p", 0, -9.81);
    forces().list.count = 1;
    type(1, "2");
    m_user.answers.push_back(Answer::Ok);
    m_controller.parameterOk(1);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, kWeightWarningForTwoKilograms);
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().m, 2);
    EXPECT_EQ(view()[key::lblm].caption, "2.0E00");
}

// OK on a warning goes on to the next force named P; only slots 1..count are looked at.
TEST_F(ParameterDialogTest, EveryForceNamedPIsCheckedInTurn) {
    // Slot 1 (P, 9.81 N) matches mg = 9.81 and raises nothing. Slot 2, "Poids", is not named P.
    // Slot 3, "p" with components (3, −4), has a magnitude of √(9 + 16) = 5 N and warns. Slot 4
    // lies beyond count = 3 and is skipped, so only one message appears.
    open();
    addForce(1, "P", 0, -9.81);
    addForce(2, "Poids", 0, -1);
    addForce(3, "p", 3, -4);
    addForce(4, "P", 0, -1);
    forces().list.count = 3;
    type(0, "0.5");
    m_user.answers.push_back(Answer::Ok);
    m_controller.parameterOk(0);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_NE(m_user.messages[0].text.find("Sa valeur est de 5.00 N."), std::string::npos);
    EXPECT_NE(m_user.messages[0].text.find("le produit mg vaut 9.81 N."), std::string::npos);
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().dt, 0.5);
}

// A force P of 0 N cannot be compared: the division by zero goes to the error reporter, and the
// parameter OK treats Retry as "go on" and Cancel as "hide the dialog and stop".
TEST_F(ParameterDialogTest, ZeroForcePGoesToTheErrorReporter) {
    // dt and m are reset in each round so that both answers start alike. m = 4 is stored before
    // the failing division in both cases. Retry goes on and applies dt = 0.5; Cancel stops, so dt
    // stays 0.01. The dialog is hidden in both cases.
    for (const Answer answer : {Answer::Retry, Answer::Cancel}) {
        open();
        addForce(1, "P", 0, 0);
        forces().list.count = 1;
        state().dt = 0.01;
        state().m = 1;
        type(0, "0.5");
        type(1, "4");
        m_user.answers.push_back(answer);
        m_controller.parameterOk(0);
        ASSERT_EQ(m_user.messages.size(), 1u);
        EXPECT_EQ(m_user.messages[0].text, "Division par zéro");
        EXPECT_EQ(m_user.messages[0].title, "Gestion des erreurs");
        EXPECT_EQ(m_user.messages[0].buttons, MessageButtons::RetryCancel);
        EXPECT_FALSE(dialogShown());
        EXPECT_DOUBLE_EQ(state().m, 4);
        EXPECT_DOUBLE_EQ(state().dt, answer == Answer::Retry ? 0.5 : 0.01);
        m_user.messages.clear();
    }
}

// A number too large for a double is an overflow: Retry skips the statement that failed.
TEST_F(ParameterDialogTest, OverflowInABoxSkipsOnlyThatAssignmentOnRetry) {
    // 1E400 exceeds the largest double (about 1.8E308). Retry skips only the assignment of q,
    // which keeps 1.6E-19, while dt = 0.5 is still applied and the dialog closes.
    open();
    type(0, "0.5");
    type(2, "1E400");
    m_user.answers.push_back(Answer::Retry);
    m_controller.parameterOk(0);
    ASSERT_EQ(m_user.messages.size(), 1u);
    EXPECT_EQ(m_user.messages[0].text, "Dépassement de capacité");
    EXPECT_DOUBLE_EQ(state().q, 1.6e-19);
    EXPECT_DOUBLE_EQ(state().dt, 0.5);
    EXPECT_FALSE(dialogShown());
}

// A text that is not a number is a type mismatch; Cancel ends the command and what was assigned
// before stays.
TEST_F(ParameterDialogTest, TextThatIsNotANumberHidesTheDialogKeepingEarlierAssignments) {
    // m = 2 is stored before N fails. dt stays 0.01, so dt is assigned after N is read.
    open();
    type(0, "0.5");
    type(1, "2");
    type(4, "huit mille");
    m_controller.parameterOk(0);
    EXPECT_EQ(m_user.texts(), std::vector<std::string>{"Type incompatible"});
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().m, 2);
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
    EXPECT_DOUBLE_EQ(state().N, 8000);
}

// Only OK on the g tab (tab 3) sets the command number to 60. The other tests leave it at the 44
// set by opening.
TEST_F(ParameterDialogTest, OkOnTheFieldTabRunsTheFieldCommand) {
    open();
    type(3, "1.62");
    m_controller.parameterOk(3);
    EXPECT_EQ(interaction().commandNumber, 60);
    EXPECT_DOUBLE_EQ(state().g, 1.62);
    EXPECT_EQ(view()[key::lblg].caption, "1.62");
    EXPECT_FALSE(dialogShown());
}

// Annuler discards the typed boxes: dt and m keep their starting values.
TEST_F(ParameterDialogTest, AnnulerHidesWithoutApplying) {
    open();
    type(0, "0.5");
    type(1, "7");
    m_controller.parameterCancel(1);
    EXPECT_FALSE(dialogShown());
    EXPECT_DOUBLE_EQ(state().dt, 0.01);
    EXPECT_DOUBLE_EQ(state().m, 1);
}

// Space on tab 0 moves to tab 1 and puts the focus in its box. Space on the last tab (4) wraps to
// tab 0 with the dialog still open. Enter on tab 4 applies the boxes like OK.
TEST_F(ParameterDialogTest, EnterIsTheTabsOkAndSpaceMovesToTheNextTab) {
    open();
    view()[key::SSTab].value = 0;
    m_controller.parameterKey(0, kSpace);
    EXPECT_EQ(view()[key::SSTab].value, 1);
    EXPECT_EQ(parameterFocusBox(view()), key::txtparam(1));
    view()[key::SSTab].value = 4;
    m_controller.parameterKey(4, kSpace);
    EXPECT_EQ(view()[key::SSTab].value, 0);
    EXPECT_TRUE(dialogShown());

    type(4, "500");
    m_controller.parameterKey(4, kEnter);
    EXPECT_DOUBLE_EQ(state().N, 500);
    EXPECT_FALSE(dialogShown());
}

// In the simplified version the charge and field tabs (2 and 3) are hidden, three tabs fit per
// row, and dt is shown as plain "0.01". Space skips the hidden tabs: 1 goes to 4, and 4 wraps to
// 0.
TEST_F(ParameterDialogTest, SimplifiedVersionKeepsTheChargeAndFieldTabsHidden) {
    m_controller.load("9.81");
    m_controller.command(key::mnusimplifié);
    m_controller.command(key::mnuparam);
    EXPECT_FALSE(view()[key::SSTab(2)].visible);
    EXPECT_FALSE(view()[key::SSTab(3)].visible);
    EXPECT_EQ(view().parameterTabsPerRow, 3);
    EXPECT_EQ(box(0), "0.01");  // the simplified parameter format
    view()[key::SSTab].value = 1;
    m_controller.parameterKey(1, kSpace);
    EXPECT_EQ(view()[key::SSTab].value, 4);
    m_controller.parameterKey(4, kSpace);
    EXPECT_EQ(view()[key::SSTab].value, 0);
}

}  // namespace
}  // namespace velmora
