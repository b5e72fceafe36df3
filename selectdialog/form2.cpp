// The game-select dialog: its controls as designed, its five handlers, and what the main window shows through it.
#include "selectdialog/form2.h"

#include "selectdialog/progresspicture.h"
#include "widgets/fonts.h"
#include "widgets/framecontrol.h"
#include "widgets/hscrollbar.h"
#include "widgets/palette.h"
#include "widgets/picturebox.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds the dialog at fixed positions and keeps the shared selection in step with its controls. A
// new type, level or stage number goes straight into the selection, and the solved flag of the
// stage now selected is then fetched through Form1Services to colour the number label. OK hides
// the dialog and has the main window start that stage. CLEAR, once confirmed, resets the solved
// flags stage by stage.
struct OptionDesign {
    const char *name;
    const char *caption;
    QRect geometry;
};

// An entry's position is the GT value its button stores, so the order must match
// puzzle::Selection; LevelOptions does the same for GL.
constexpr std::array<OptionDesign, 2> TypeOptions{{
    {"Option1_0", "Equal", {8, 21, 57, 19}},
    {"Option1_1", "Various", {8, 45, 70, 20}},
}};

constexpr std::array<OptionDesign, 3> LevelOptions{{
    {"Option2_0", "Junior", {8, 16, 63, 20}},
    {"Option2_1", "Senior", {8, 36, 63, 20}},
    {"Option2_2", "Expert", {8, 55, 65, 20}},
}};

template <typename Control>
Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

FrameControl *makeFrame(const char *name, const char *caption, const QRect &geometry, const QFont &font, QWidget *form)
{
    auto *frame = place(new FrameControl(QString::fromLatin1(caption), form), name, geometry);
    frame->setFont(font);
    return frame;
}

// Buttons of one frame exclude each other; a button selected by the player or from code runs the handler,
// and a click on the button already selected toggles nothing, so it runs nothing.
template <std::size_t N>
std::array<QRadioButton *, N> makeOptionGroup(const std::array<OptionDesign, N> &design, const QFont &font,
                                              FrameControl *frame, Form2 *dialog, void (Form2::*handler)(int))
{
    std::array<QRadioButton *, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        auto *button =
            place(new QRadioButton(QString::fromLatin1(design[i].caption), frame), design[i].name, design[i].geometry);
        button->setFont(font);
        buttons[i] = button;
    }
    for (std::size_t i = 0; i < N; ++i)
        QObject::connect(buttons[i], &QRadioButton::toggled, dialog, [=, index = int(i)](bool checked) {
            if (!checked)
                return;
            // Tab comes to a frame at its selected button; the arrow keys move within the frame.
            for (QRadioButton *button : buttons)
                button->setFocusPolicy(button == buttons[i] ? Qt::StrongFocus : Qt::ClickFocus);
            (dialog->*handler)(index);
        });
    return buttons;
}

QPushButton *makeCommand(const char *name, const char *caption, const QRect &geometry, const QFont &font, QWidget *form)
{
    auto *button = place(new QPushButton(QString::fromLatin1(caption), form), name, geometry);
    button->setFont(font);
    // Enter presses neither button: the dialog has no default button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// True when the field took a new value.
bool assign(std::int16_t &field, int value)
{
    if (field == value)
        return false;
    field = static_cast<std::int16_t>(value);
    return true;
}

} // namespace

Form2::Form2(puzzle::Selection &selection, Form1Services &form1, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), selection_(selection), form1_(form1)
{
    setWindowTitle(QStringLiteral("Game Select"));
    // An empty icon of its own, or the window would show the main window's.
    setWindowIcon(QIcon());
    setWindowModality(Qt::ApplicationModal);
    setGeometry(55, 176, 390, 167);
    setFixedSize(390, 167);

    const QFont gothic = japaneseFont(JapaneseFace::Gothic, 13);

    Picture1 = place(new PictureBox(2, this), "Picture1", {6, 8, 204, 154});

    Frame1 = makeFrame("Frame1", "Type", {217, 7, 80, 83}, gothic, this);
    Option1 = makeOptionGroup(TypeOptions, gothic, Frame1, this, &Form2::Option1_Click);

    Frame2 = makeFrame("Frame2", "Level", {302, 7, 82, 83}, gothic, this);
    Option2 =
        makeOptionGroup(LevelOptions, japaneseFont(JapaneseFace::Mincho, 13), Frame2, this, &Form2::Option2_Click);

    Frame3 = makeFrame("Frame3", "Stage", {217, 91, 167, 40}, gothic, this);
    Label2 = place(new QLabel(QStringLiteral("999"), Frame3), "Label2", {6, 14, 37, 21});
    Label2->setFont(japaneseFont(JapaneseFace::Gothic, 19));
    Label2->setAlignment(Qt::AlignCenter);
    // A plain box would be drawn in the text colour, white; the sunken edge keeps the border visible.
    Label2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2->setLineWidth(1);
    Label2->setAutoFillBackground(true);
    QPalette labelPalette = Label2->palette();
    labelPalette.setColor(Label2->foregroundRole(), Qt::white);
    Label2->setPalette(labelPalette);

    HScroll1 = place(new HScrollBar(Frame3), "HScroll1", {47, 14, 108, 20});
    HScroll1->setRange(1, puzzle::StagesPerLevel);
    HScroll1->setValue(1);
    // The stage follows when the thumb is let go, not while it is dragged.
    HScroll1->setTracking(false);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);

    Command2 = makeCommand("Command2", "CLEAR", {258, 139, 58, 20}, gothic, this);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    Command1 = makeCommand("Command1", "OK", {321, 139, 58, 20}, gothic, this);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    Image1 = QPixmap(QStringLiteral(":/pictures/astronaut.bmp"));

    // Tab visits each frame once, at its selected option button, as the design's order has it.
    const std::array<QWidget *, 8> tabOrder{Option1[0], Option1[1], Option2[0], Option2[1],
                                            Option2[2], Command1,   HScroll1,   Command2};
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void Form2::showEvent(QShowEvent *event)
{
    // The window flags say "title, no boxes" to window managers that read them. Openbox draws its
    // buttons by window type alone, and a toolbar window gets neither a minimise nor a maximise box. The
    // type goes onto the native window, which exists from the first showing on, before it is mapped.
    // A close box may stay: it acts like "OK".
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    QDialog::showEvent(event);
}

void Form2::mirrorSelection()
{
    Option1[selection_.GT]->setChecked(true);
    Option2[selection_.GL]->setChecked(true);
    HScroll1->setValue(selection_.GS);
    Label2->setText(QString::number(selection_.GS));
    applySolvedColour();
}

void Form2::selectType(int Index) { Option1[Index]->setChecked(true); }

void Form2::selectLevel(int Index) { Option2[Index]->setChecked(true); }

void Form2::drawProgress(std::span<const std::int16_t> coveredCells)
{
    Picture1->setPicture(Image1);
    for (const std::int16_t cell : coveredCells) {
        const ProgressBox box = progressCellBox(cell);
        Picture1->fillBox(box.corner1, box.corner2, QBColor(Black));
    }
}

void Form2::setLabel2BackColor(int paletteIndex)
{
    QPalette palette = Label2->palette();
    palette.setColor(Label2->backgroundRole(), QBColor(paletteIndex));
    Label2->setPalette(palette);
}

void Form2::applySolvedColour()
{
    setLabel2BackColor(solvedColour(form1_.DataFileCheck(selection_.GT, selection_.GL, selection_.GS)));
}

void Form2::Option1_Click(int Index)
{
    if (assign(selection_.GT, Index))
        applySolvedColour();
}

void Form2::Option2_Click(int Index)
{
    if (assign(selection_.GL, Index))
        applySolvedColour();
}

void Form2::HScroll1_Change()
{
    const int v = HScroll1->value();
    Label2->setText(QString::number(v));
    selection_.GS = static_cast<std::int16_t>(v);
    applySolvedColour();
}

void Form2::Command1_Click()
{
    // Hidden, not destroyed: StartGame leads to SetProblem, which writes to these same controls
    // again.
    hide();
    form1_.StartGame();
}

void Form2::Command2_Click()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("全記録の消去"),
                    QStringLiteral("これまでの記録が消去されます。\n 消去してもよろしいですか"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Escape or closing the box counts as Cancel and leaves the records alone.
    if (box.exec() != QMessageBox::Ok)
        return;
    // Covers 2 x 3 x 50 = 300 stages with one store each. A failure ends the run, and the stages
    // already cleared stay cleared.
    for (std::int16_t t = 0; t < puzzle::TypeCount; ++t)
        for (std::int16_t l = 0; l < puzzle::LevelCount; ++l)
            for (std::int16_t s = 1; s <= puzzle::StagesPerLevel; ++s)
                // The main window has already told the player; one box is enough.
                if (!form1_.WriteDataFalse(t, l, s))
                    return;
}

void Form2::reject() { Command1_Click(); }
