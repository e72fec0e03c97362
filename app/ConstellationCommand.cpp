// The constellation command of the main window: the window that shows the
// I/Q points of a phase or QAM run, enabled only for those schemes.
#include "app/QuendraDlg.h"
#include "constellation/ConstellationDlg.h"
#include "constellation/ConstellationGeometry.h"
#include "pictures/Picture.h"
#include "pictures/PictureExport.h"

namespace {

// A run of a scheme with a constellation has left its signals.
bool HasConstellationRun(const ModParams& params, const CSignal& modulated)
{
    return constellation::HasConstellation(params.scheme) && modulated.m_nPunti > 0;
}

}  // namespace

void CQuendraDlg::OnConstellation()
{
    if (!HasConstellationRun(m_params, m_sigModulated))
        return;
    constellation::ConstellationDlg window(m_params, this);
    // The plot under the window's title and the run's parameter line, as
    // the panes' pictures have it.
    const auto picture = [this, &window] {
        return PictureOf(&window.View(), window.windowTitle(), {ParameterLineText()});
    };
    window.SetPictureActions([&window, picture] { ExportPicture(picture(), tr("costellazione"), &window); },
                             [picture] { CopyPicture(picture()); });
    window.DoModal();
}

void CQuendraDlg::OnUpdateConstellation(CCmdUI* ui)
{
    ui->Enable(HasConstellationRun(m_params, m_sigModulated));
}
