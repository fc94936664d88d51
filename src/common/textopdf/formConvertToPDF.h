#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;
class QFrame;

namespace textopdf {

// "Text-PDF v1.0": turns a text listing into a PDF. The championship windows
// name the listing and its PDF (FicheroTextoPdf, FicheroPdf) before they
// open it. When the program was started with the path of a listing that
// holds data, opening the window converts that listing at once and the
// window closes without being shown.
class formConvertToPDF : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::formConvertToPDF;
    explicit formConvertToPDF(ProgramState& state, QWidget* parent = nullptr);

    // Opening converted the listing of the command line: the window is done
    // and never shows.
    bool cerradaAlAbrir() const { return cerrada_; }

    // The file choosers: the chosen path, or empty text when cancelled.
    QString OpenDialog(const QString& Filter, const QString& Title, const QString& InitDir);
    // A name typed without extension gets ".pdf"; replacing a file and
    // creating a new one are both confirmed, and No goes back to the chooser.
    QString SaveDialog(const QString& Filter, const QString& Title, const QString& InitDir,
                       const QString& DefaultFilename);

    int exec() override;
    void setVisible(bool visible) override;

private:
    void btnConvert_Click();
    void btnOpen_Click();
    void btnSave_Click();
    // The command line names a listing that holds data.
    bool lineaComandosNombraListado() const;
    QString ruta(const QString& path) const;

    ProgramState& state_;
    // The program's arguments as one text, quotes around them removed.
    QString lineaComandos_;
    bool cerrada_ = false;

    QFrame* frmTitle;
    QLabel* lblCaption;
    QLabel* imgIcon;
    QLabel *lblAuthor, *lblCreator, *lblKeyword, *lblSubject, *lblTitle;
    QLineEdit *txtAuthor, *txtCreator, *txtKeywords, *txtSubject, *txtTitle;
    QLabel* lblFilename;
    QLineEdit* txtFilename;
    QPushButton* btnOpen;
    QLabel* lblOutputFile;
    QLineEdit* txtOutputFile;
    QPushButton* btnSave;
    QComboBox *cmbFont, *cmbFontSize, *cmbRotation, *cmbPageSize;
    QFrame* frmSep;
    QPushButton* btnConvert;
    QPushButton* btnClose;
};

} // namespace textopdf
