/*
 * Builds a dialog that gathers a source text, a destination and document details, and hands them
 * to EscritorPdf as one Peticion. The constructor lays out the widgets, wires the buttons and
 * fills the boxes; if the program's arguments name a listing, it also runs the conversion itself.
 * That path sets cerrada_, which exec and setVisible consult so that a caller can open the window
 * as usual and get an immediate return. The text boxes are the working state: the choosers write
 * into them, and the conversion reads them afresh each time. They keep paths as typed or chosen,
 * and ruta resolves them when this code has to look at or open a file.
 */
#include "common/textopdf/formConvertToPDF.h"

#include "common/textopdf/EscritorPdf.h"
#include "core/Iconos.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace textopdf {

namespace {

// The entry is more than a caption: btnConvert_Click takes the font name, sizes and rotation out
// of the text, so a new entry has to keep a form that can be read there.
QComboBox* lista(QWidget* parent, const QString& name, const QString& entrada) {
    QComboBox* c = ui::comboBox(parent, name);
    c->addItem(entrada);
    c->setCurrentIndex(0);
    return c;
}

} // namespace

formConvertToPDF::formConvertToPDF(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Text-PDF v1.0"_s);

    frmTitle = new QFrame(this);
    frmTitle->setObjectName(u"frmTitle"_s);
    // A child widget does not paint its background role by itself; without the fill the band would
    // show the dialog's own colour.
    frmTitle->setAutoFillBackground(true);
    frmTitle->setBackgroundRole(QPalette::Base);
    frmTitle->setFrameShape(QFrame::StyledPanel);
    lblCaption = ui::label(frmTitle, u"Pasar Text a PDF"_s, u"lblCaption"_s);
    QFont grande = lblCaption->font();
    grande.setPointSize(18);
    grande.setBold(true);
    lblCaption->setFont(grande);
    imgIcon = ui::label(frmTitle, {}, u"imgIcon"_s);
    imgIcon->setPixmap(core::iconoPrograma().pixmap(48, 48));
    auto* banda = new QHBoxLayout(frmTitle);
    banda->addWidget(lblCaption);
    banda->addStretch();
    banda->addWidget(imgIcon);

    auto caja = [this](const QString& name) {
        QLineEdit* e = ui::lineEdit(this, name);
        // Enter presses the default button, "&Produce PDF": this window
        // does not move on to the next box.
        ui::FormBehaviour::keepEnter(e);
        return e;
    };
    lblAuthor = ui::label(this, u"Author Name:"_s, u"lblAuthor"_s);
    lblCreator = ui::label(this, u"Creator:"_s, u"lblCreator"_s);
    lblKeyword = ui::label(this, u"Keywords:"_s, u"lblKeyword"_s);
    lblSubject = ui::label(this, u"Subject:"_s, u"lblSubject"_s);
    lblTitle = ui::label(this, u"Title"_s, u"lblTitle"_s);
    txtAuthor = caja(u"txtAuthor"_s);
    txtCreator = caja(u"txtCreator"_s);
    txtKeywords = caja(u"txtKeywords"_s);
    txtSubject = caja(u"txtSubject"_s);
    txtTitle = caja(u"txtTitle"_s);
    lblFilename = ui::label(this, u"Archivo &Origen"_s, u"lblFilename"_s);
    txtFilename = caja(u"txtFilename"_s);
    // The buddy makes the label's mnemonic (Alt+O here, Alt+D for the destination) move the focus
    // to the box.
    lblFilename->setBuddy(txtFilename);
    btnOpen = ui::button(this, u"&Examinar.."_s, u"btnOpen"_s);
    lblOutputFile = ui::label(this, u"Archivo &Destino"_s, u"lblOutputFile"_s);
    txtOutputFile = caja(u"txtOutputFile"_s);
    lblOutputFile->setBuddy(txtOutputFile);
    // The mnemonic is on the x because the other button with this caption already uses the E.
    btnSave = ui::button(this, u"E&xaminar.."_s, u"btnSave"_s);
    cmbFont = lista(this, u"cmbFont"_s, u"Courier"_s);
    cmbFontSize = lista(this, u"cmbFontSize"_s, u"10pt"_s);
    cmbRotation = lista(this, u"cmbRotation"_s, u"0º"_s);
    cmbPageSize = lista(this, u"cmbPageSize"_s, u"8.5\" x 11\""_s);
    for (QComboBox* c : {cmbFont, cmbFontSize, cmbRotation, cmbPageSize}) {
        ui::FormBehaviour::keepEnter(c);
    }
    frmSep = new QFrame(this);
    frmSep->setObjectName(u"frmSep"_s);
    frmSep->setFrameShape(QFrame::HLine);
    frmSep->setFrameShadow(QFrame::Sunken);
    btnConvert = ui::button(this, u"&Produce PDF"_s, u"btnConvert"_s);
    btnClose = ui::button(this, u"Salir"_s, u"btnClose"_s);
    btnConvert->setDefault(true);
    btnConvert->setAutoDefault(true);
    // Buttons in a QDialog are auto-default unless told otherwise, and a focused one takes over
    // Enter. Turning that off here and on the two choosers leaves Enter with btnConvert wherever
    // the focus is among them.
    btnClose->setAutoDefault(false);
    btnOpen->setAutoDefault(false);
    btnSave->setAutoDefault(false);

    auto* informacion = new QGridLayout;
    int fila = 0;
    for (auto [etiqueta, box] :
         {std::pair{lblAuthor, txtAuthor}, std::pair{lblCreator, txtCreator},
          std::pair{lblKeyword, txtKeywords}, std::pair{lblSubject, txtSubject},
          std::pair{lblTitle, txtTitle}}) {
        informacion->addWidget(etiqueta, fila, 0);
        informacion->addWidget(box, fila, 1);
        ++fila;
    }
    informacion->setColumnStretch(1, 1);

    // Label above, box below it, button at the right underneath. The layout returned has no parent
    // yet; addLayout on cuerpo takes ownership of it.
    auto bloqueRuta = [](QLabel* etiqueta, QLineEdit* box, QPushButton* boton) {
        auto* l = new QVBoxLayout;
        l->setSpacing(4);
        l->addWidget(etiqueta);
        l->addWidget(box);
        auto* abajo = new QHBoxLayout;
        abajo->addStretch();
        abajo->addWidget(boton);
        l->addLayout(abajo);
        return l;
    };
    // Room for a listing's whole path in most folders.
    txtFilename->setMinimumWidth(560);
    txtOutputFile->setMinimumWidth(560);

    auto* listas = new QHBoxLayout;
    for (QComboBox* c : {cmbFont, cmbFontSize, cmbRotation, cmbPageSize}) {
        listas->addWidget(c);
    }
    listas->addStretch();

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnConvert);
    botones->addWidget(btnClose);

    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(11, 8, 11, 11);
    cuerpo->addLayout(informacion);
    cuerpo->addSpacing(6);
    cuerpo->addLayout(bloqueRuta(lblFilename, txtFilename, btnOpen));
    cuerpo->addLayout(bloqueRuta(lblOutputFile, txtOutputFile, btnSave));
    cuerpo->addSpacing(6);
    cuerpo->addLayout(listas);
    cuerpo->addSpacing(6);
    cuerpo->addWidget(frmSep);
    cuerpo->addLayout(botones);

    auto* todo = new QVBoxLayout(this);
    // No margins at this level, so that the title band reaches the window's edges; cuerpo brings
    // its own margins for the rest.
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);
    todo->addWidget(frmTitle);
    todo->addLayout(cuerpo);

    // Each call places its second widget after its first, so the pairs form a chain and must stay
    // in this sequence. cmbPageSize comes last, after btnClose, although it stands beside
    // cmbRotation on the screen.
    setTabOrder(txtAuthor, txtCreator);
    setTabOrder(txtCreator, txtKeywords);
    setTabOrder(txtKeywords, txtSubject);
    setTabOrder(txtSubject, txtTitle);
    setTabOrder(txtTitle, txtFilename);
    setTabOrder(txtFilename, btnOpen);
    setTabOrder(btnOpen, txtOutputFile);
    setTabOrder(txtOutputFile, btnSave);
    setTabOrder(btnSave, cmbFont);
    setTabOrder(cmbFont, cmbFontSize);
    setTabOrder(cmbFontSize, cmbRotation);
    setTabOrder(cmbRotation, btnConvert);
    setTabOrder(btnConvert, btnClose);
    setTabOrder(btnClose, cmbPageSize);

    ui::onClicked(btnConvert, state_.services.dialogs, [this] { btnConvert_Click(); });
    ui::onClicked(btnClose, state_.services.dialogs, [this] { reject(); });
    ui::onClicked(btnOpen, state_.services.dialogs, [this] { btnOpen_Click(); });
    ui::onClicked(btnSave, state_.services.dialogs, [this] { btnSave_Click(); });
    ui::FormBehaviour::install(this);

    // Opening.
    txtAuthor->setText(u"Federación Colombofila Kordiana"_s);
    txtFilename->setText(state_.textoPdf.FicheroTextoPdf);
    txtOutputFile->setText(state_.textoPdf.FicheroPdf);
    txtCreator->setText(u"Text-PDF v1.0"_s);
    lineaComandos_ = state_.textoPdf.LineaComandos;
    // A lone quote both starts and ends with a quote, so the length test makes sure there is a
    // pair to remove.
    if (lineaComandos_.size() >= 2 && lineaComandos_.startsWith(u'"') &&
        lineaComandos_.endsWith(u'"')) {
        lineaComandos_ = lineaComandos_.mid(1, lineaComandos_.size() - 2);
    }
    // This comes last because btnConvert_Click reads its input from the boxes: they must exist and
    // hold the final paths by then. The listing from the arguments replaces the names taken from
    // textoPdf above.
    if (lineaComandosNombraListado()) {
        txtFilename->setText(lineaComandos_);
        // The last four characters are taken as the extension: "C:/datos/lista.txt" gives
        // "C:/datos/lista.pdf". lineaComandosNombraListado has already ensured that there are four
        // to remove.
        txtOutputFile->setText(lineaComandos_.left(lineaComandos_.size() - 4) + u".pdf"_s);
        btnConvert_Click();
    }
}

QString formConvertToPDF::ruta(const QString& path) const {
    return state_.files().resolve(path);
}

bool formConvertToPDF::lineaComandosNombraListado() const {
    // Fewer than four characters leave no name for the PDF.
    return lineaComandos_.size() >= 4 && FileExists(ruta(lineaComandos_));
}

// Once the constructor has converted, setVisible refuses to show the window, so entering the modal
// loop would wait for a window nobody can close. Accepted means here that the window is done, even
// if the conversion reported an error.
int formConvertToPDF::exec() {
    return cerrada_ ? QDialog::Accepted : QDialog::exec();
}

// show() and open() also come through here, so they are covered as well as exec. Hiding is still
// passed on.
void formConvertToPDF::setVisible(bool visible) {
    if (visible && cerrada_) {
        return;
    }
    QDialog::setVisible(visible);
}

// Runs from the button and also from the constructor, when the window is not yet visible; whatever
// is added here must work in both cases.
void formConvertToPDF::btnConvert_Click() {
    ui::Dialogs& dialogs = *state_.services.dialogs;
    if (txtOutputFile->text().isEmpty() || txtFilename->text().isEmpty()) {
        dialogs.message(u"Especifique el fichero PDF"_s);
        return;
    }
    Peticion p;
    p.filename = txtFilename->text();
    p.outputfile = txtOutputFile->text();
    p.TextAuthor = txtAuthor->text();
    p.TextCreator = txtCreator->text();
    p.TextKeywords = txtKeywords->text();
    p.TextSubject = txtSubject->text();
    p.TextTitle = txtTitle->text();
    p.FontName = cmbFont->currentText();
    // Val reads the number at the start of the text and stops at the letters: "10pt" gives 10, and
    // "0º" below gives 0.
    p.FontSize = static_cast<qint16>(vb::Round(vb::Val(cmbFontSize->currentText())));
    p.Rotation = static_cast<qint16>(vb::Round(vb::Val(cmbRotation->currentText())));
    const QString pagina = cmbPageSize->currentText();
    // The width is the leading number and the height is read from the last three characters: 8.5"
    // x 11" gives 8.5, and its ending 11" gives 11. A height written with more characters would be
    // cut.
    p.pwidth = static_cast<float>(vb::Val(pagina));
    p.pheight = static_cast<float>(vb::Val(pagina.right(3)));

    EscritorPdf escritor(*state_.services.clock, state_.files());
    // The result is the error text, empty on success. It is shown before the command-line case
    // below, so a failure is reported there too before the window goes.
    const QString fallo = escritor.ConvertToPDF(p);
    if (!fallo.isEmpty()) {
        dialogs.message(fallo);
    }
    // Checked at each conversion, not just on opening. From the constructor the window is not
    // visible and setting cerrada_ is enough; if the listing appeared only after the window was
    // shown, accept closes it. Either way the question about the finished PDF is skipped.
    if (lineaComandosNombraListado()) {
        cerrada_ = true;
        if (isVisible()) {
            accept();
        }
        return;
    }
    // After a failure the window stays open with its boxes untouched, ready for another attempt.
    if (!fallo.isEmpty()) {
        return;
    }
    if (dialogs.message(u"PDF file is done.\n\nDeseas Generar el Archivo PDF?"_s,
                        ui::Buttons::YesNoDefaultNo, ui::Icon::Question) == ui::Answer::Yes) {
        state_.services.processes->openDocument(ruta(txtOutputFile->text()));
    }
}

QString formConvertToPDF::OpenDialog(const QString& Filter, const QString& Title,
                                     const QString& InitDir) {
    // The dialog service takes the title before the filter, the reverse of this method's order.
    // Both are QString, so a swap would compile unnoticed.
    return state_.services.dialogs->openFile(Title, Filter, InitDir);
}

QString formConvertToPDF::SaveDialog(const QString& Filter, const QString& Title,
                                     const QString& InitDir, const QString& DefaultFilename) {
    ui::Dialogs& dialogs = *state_.services.dialogs;
    // Leaves the loop in one of three ways: a cancelled chooser, an existing file chosen with its
    // extension, or a Yes to the question below.
    for (;;) {
        const QString elegido = dialogs.saveFile(Title, Filter, InitDir, DefaultFilename);
        if (elegido.isEmpty()) {
            return {};
        }
        // Only the file name is searched, so a dot in a folder does not count: "C:/v1.2/lista"
        // becomes "C:/v1.2/lista.pdf". A name with any dot of its own is kept as given.
        const bool sinExtension = !QFileInfo(elegido).fileName().contains(u'.');
        const QString path = sinExtension ? elegido + u".pdf"_s : elegido;
        const bool existe = QFileInfo::exists(ruta(path));
        // The chooser has confirmed replacing the name it gave back; a name
        // that gained its extension here is confirmed here.
        if (existe && !sinExtension) {
            return path;
        }
        const QString pregunta =
            existe ? u"El archivo "_s + path + u" ya existe. ¿Desea reemplazarlo?"_s
                   : u"El archivo "_s + path + u" no existe. ¿Desea crearlo?"_s;
        // No is the default answer only where a file would be replaced; creating a new one does
        // not need that caution.
        if (dialogs.message(pregunta, existe ? ui::Buttons::YesNoDefaultNo : ui::Buttons::YesNo,
                            ui::Icon::Question, u"Pregunta"_s) == ui::Answer::Yes) {
            return path;
        }
    }
}

void formConvertToPDF::btnOpen_Click() {
    const QString elegido =
        OpenDialog(u"Text files (*.txt)|*.txt|All files (*.*)|*.*"_s, u"Select a text file"_s, {});
    if (elegido.isEmpty()) {
        return;
    }
    txtFilename->setText(elegido);
    const QString origen = txtFilename->text();
    // Swaps the last three characters and keeps the dot: "lista.txt" gives "lista.pdf". The lower
    // limit matters because left() with a negative count returns the whole text. Any destination
    // entered earlier is overwritten.
    txtOutputFile->setText(origen.left(std::max<qsizetype>(origen.size() - 3, 0)) + u"pdf"_s);
}

void formConvertToPDF::btnSave_Click() {
    const QString elegido =
        SaveDialog(u"Portable Document Format files (*.pdf)|*.pdf"_s, u"Save PDF As"_s, {}, {});
    // Cancelling leaves the current destination in place.
    if (!elegido.isEmpty()) {
        txtOutputFile->setText(elegido);
    }
}

} // namespace textopdf
