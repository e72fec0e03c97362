// The main window's parameter line, and its pictures and prints of the panes.
#include "app/QuendraDlg.h"

#include "pictures/ParameterLine.h"
#include "pictures/Picture.h"
#include "pictures/PictureExport.h"
#include "platform/Resources.h"
#include "res/resource.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

struct PaneCommand {
    unsigned id;
    const char* fileName;  // offered by the save dialog, without extension; a source text
};

// Pairs each export command with its default file name. QT_TRANSLATE_NOOP only marks the text for
// translation; OnExportPicture passes it through tr() when the command runs, so the name follows
// the language then in force.
const PaneCommand kPaneCommands[] = {
    {ID_PICTURE_EXPORT_PANES, QT_TRANSLATE_NOOP("CQuendraDlg", "segnali")},
    {ID_PICTURE_EXPORT_MODULATING, QT_TRANSLATE_NOOP("CQuendraDlg", "modulante")},
    {ID_PICTURE_EXPORT_CARRIER, QT_TRANSLATE_NOOP("CQuendraDlg", "portante")},
    {ID_PICTURE_EXPORT_MODULATED, QT_TRANSLATE_NOOP("CQuendraDlg", "modulato")},
};

}  // namespace

void CQuendraDlg::CreateParameterLine()
{
    // A second call would otherwise insert another strip and redirect both label pointers to it.
    if (m_parameterLine)
        return;
    // Plain-text labels, built once: the window's objects stay the same
    // from run to run.
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("parameterLine"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(12);
    m_parameterLine = new QLabel(strip);
    m_parameterLine->setTextFormat(Qt::PlainText);
    m_truncationWarning = new QLabel(strip);
    m_truncationWarning->setTextFormat(Qt::PlainText);
    // Kept apart from the construction so that OnLanguageChanged can set the names again on the
    // same labels.
    NameParameterLine();
    QPalette warning = m_truncationWarning->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
    m_truncationWarning->setPalette(warning);
    QFont bold = m_truncationWarning->font();
    bold.setBold(true);
    m_truncationWarning->setFont(bold);
    row->addWidget(m_parameterLine);
    // Stretch 1 gives the warning the spare width, so it starts right after the parameters.
    row->addWidget(m_truncationWarning, 1);
    // One line high even while empty, so that the panes keep their place
    // when the first run fills it.
    strip->setMinimumHeight(strip->fontMetrics().height() + 4);
    // Under the toolbar (item 0 of the frame when there is one), above the panes.
    auto* frame = static_cast<QVBoxLayout*>(layout());
    // The cast is unchecked: the window's layout must already exist and be a QVBoxLayout.
    frame->insertWidget(Bars().ToolBar() ? 1 : 0, strip);
}

void CQuendraDlg::NameParameterLine()
{
    m_parameterLine->setAccessibleName(tr("Parametri dei segnali"));
    m_truncationWarning->setAccessibleName(tr("Avviso di troncamento"));
}

// Composed from m_params rather than read back from the labels, so it needs no strip.
QString CQuendraDlg::ParameterLineText() const
{
    return DescribeRecord(m_params).Joined();
}

void CQuendraDlg::UpdateParameterLine()
{
    if (!m_parameterLine)
        return;
    const ParameterLineTexts texts = DescribeRecord(m_params);
    m_parameterLine->setText(texts.parameters);
    m_truncationWarning->setText(texts.warning);
}

// The parts point to the live panes, not to copies, so the picture must be used while the window
// exists. Titles come from the accessible names that NamePanes sets, and therefore follow the
// interface language.
Picture CQuendraDlg::PanesPicture(unsigned commandId)
{
    const QStringList notes{ParameterLineText()};
    const auto part = [](CEditScope& pane) { return PicturePart{pane.accessibleName(), &pane}; };
    switch (commandId) {
    case ID_PICTURE_EXPORT_MODULATING: return {m_scopeModulating.accessibleName(), notes, {part(m_scopeModulating)}};
    case ID_PICTURE_EXPORT_CARRIER: return {m_scopeCarrier.accessibleName(), notes, {part(m_scopeCarrier)}};
    case ID_PICTURE_EXPORT_MODULATED: return {m_scopeModulated.accessibleName(), notes, {part(m_scopeModulated)}};
    // ID_PICTURE_EXPORT_PANES lands here, which export, copy and print share, with the panes in
    // screen order from top to bottom.
    default:
        return {Resources::LoadString(IDS_PICTURE_TITLE_PANES), notes,
                {part(m_scopeModulating), part(m_scopeCarrier), part(m_scopeModulated)}};
    }
}

void CQuendraDlg::OnExportPicture(unsigned commandId)
{
    // The table also filters the ids: one it lacks does nothing, where PanesPicture alone would
    // answer with all three panes.
    for (const PaneCommand& command : kPaneCommands) {
        if (command.id == commandId)
            ExportPicture(PanesPicture(commandId), tr(command.fileName), this);
    }
}

void CQuendraDlg::OnCopyPicture()
{
    // The confirmation appears only when the copy succeeds, for 3000 ms, and is skipped when there
    // is no status bar.
    if (CopyPicture(PanesPicture(ID_PICTURE_EXPORT_PANES))) {
        if (QStatusBar* bar = Bars().StatusBar())
            bar->showMessage(Resources::LoadString(IDS_PICTURE_COPIED), 3000);
    }
}

void CQuendraDlg::OnPrintPanes()
{
    Picture picture = PanesPicture(ID_PICTURE_EXPORT_PANES);
    // Added to this local picture only, so exported and copied pictures don't carry the note.
    picture.notes << PrintedOnNote();
    PrintPicture(picture, Resources::LoadString(IDS_PICTURE_TITLE_PANES), this);
}

void CQuendraDlg::OnUpdatePictureCommand(CCmdUI* ui)
{
    // Needs both a bit sequence to describe and computed points to draw.
    ui->Enable(!m_params.sequence.isEmpty() && m_sigModulating.m_nPunti > 0);
}
