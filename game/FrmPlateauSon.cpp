// The speaker button: sounds on or off.
#include "FrmPlateau.h"

#include "CommonGlobals.h"
#include "PictureButton.h"
#include "SubJouerSon.h"

#include <QLabel>
#include <QLineEdit>

void FrmPlateau::CmdSon_Click()
{
    Foc->setFocus();
    if (OptSon != 0) {
        OptSon = 0;
        CmdSon->SetPicture(ImgHP2->pixmap());
        return;
    }
    OptSon = -1;
    CmdSon->SetPicture(ImgHP1->pixmap());
    SubJouerSon(3);
}
