/*
 * Builds the window shared by the season listings and holds the steps their subclasses combine. A
 * click on "Aceptar" reaches the subclass's aceptar(), where abrirTemporada() can open the
 * database to read from and poner() can show the rows. "Documento" only uncovers the folder frame;
 * its confirming button reaches grabar(), and escribirDocumento() then takes the folder typed
 * there. A second list is optional: ponerDetalle() creates it and its button, so it has to run
 * before imprimirDetalle(), which reads both lists.
 */
#include "listings/participation/VentanaTemporada.h"

#include "common/impresion/Documento.h"
#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/report/Presenter.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

// aceptar() and grabar() are pure virtual at this level, so the constructor names them only inside
// click handlers, which run once the subclass is complete.
VentanaTemporada::VentanaTemporada(ProgramState& state, QWidget* parent, const QString& nombre,
                                   const QString& titulo, Marco marco, const QString& nombreAceptar)
    : QDialog(parent), s(state) {
    setObjectName(nombre);
    setWindowTitle(u"Form1"_s);
    auto* v = new QVBoxLayout(this);
    Label1 = ui::label(this, titulo, u"Label1"_s);
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    v->addWidget(Label1);

    // Kept as a member because marcoClases() and the subclasses add their selection widgets to
    // this row later.
    seleccion_ = new QHBoxLayout;
    Label2 = ui::label(this, u"Año"_s, u"Label2"_s);
    Text1 = ui::lineEdit(this, u"Text1"_s, 4);
    Text1->setMaximumWidth(Text1->fontMetrics().horizontalAdvance(u"00000000"_s));
    // Sends the box's events through eventFilter(), which fills in the year when the focus
    // arrives.
    Text1->installEventFilter(this);
    seleccion_->addWidget(Label2);
    seleccion_->addWidget(Text1);
    v->addLayout(seleccion_);

    listas_ = new QVBoxLayout;
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    listas_->addWidget(ListView1, 1);
    v->addLayout(listas_, 1);

    // One flag picks both the captions and the object names of the frame, so the two shapes share
    // the same member pointers and the same handlers below.
    const bool siNo = marco == Marco::SiNo;
    marco_ = ui::groupBox(this, siNo ? u"Deseas Grabar el Documento"_s : u"Grabar en"_s,
                          siNo ? u"Frame1"_s : u"Frame3"_s);
    auto* m = new QHBoxLayout(marco_);
    if (siNo) {
        m->addWidget(ui::label(marco_, u"Ruta"_s, u"Label3"_s));
    }
    carpeta_ = ui::lineEdit(marco_, siNo ? u"Text2"_s : u"Text3"_s);
    confirmar_ =
        ui::button(marco_, siNo ? u"Si"_s : u"Aceptar"_s, siNo ? u"Command3"_s : u"Command7"_s);
    cancelar_ =
        ui::button(marco_, siNo ? u"No"_s : u"Cancelar"_s, siNo ? u"Command4"_s : u"Command8"_s);
    m->addWidget(carpeta_, 1);
    m->addWidget(confirmar_);
    m->addWidget(cancelar_);
    // The frame stays out of sight until "Documento" shows it; a successful write or the
    // cancelling button hides it again.
    marco_->hide();
    v->addWidget(marco_);

    botones_ = new QHBoxLayout;
    Command5 = ui::button(this, u"Aceptar"_s, nombreAceptar);
    Command2 = ui::button(this, u"Documento"_s, u"Command2"_s);
    Command1 = ui::button(this, u"Salir"_s, u"Command1"_s);
    // Nothing is listed yet; documentoSegun() enables the button once a list has rows.
    Command2->setEnabled(false);
    botones_->addWidget(Command5);
    botones_->addWidget(Command2);
    // The stretch lands at index 2, after the two buttons. ponerDetalle() inserts its button at
    // that index, so adding a button before the stretch means changing the index there too.
    botones_->addStretch(1);
    auto* pie = new QHBoxLayout;
    pie->addLayout(botones_, 1);
    pie->addWidget(Command1);
    v->addLayout(pie);

    ui::onClicked(Command5, s.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command2, s.services.dialogs, [this] {
        marco_->show();
        carpeta_->setFocus();
    });
    ui::onClicked(confirmar_, s.services.dialogs, [this] { grabar(); });
    ui::onClicked(cancelar_, s.services.dialogs, [this] {
        marco_->hide();
        ListView1->setFocus();
    });
    ui::onClicked(Command1, s.services.dialogs, [this] { reject(); });
    ui::FormBehaviour::install(this);
    resize(900, 600);
}

std::array<QRadioButton*, 4> VentanaTemporada::marcoClases(const QString& cuarta) {
    auto* frame2 = ui::groupBox(this, u"Filtrar Categoria del Vuelo"_s, u"Frame2"_s);
    auto* h2 = new QHBoxLayout(frame2);
    // Radio buttons under one parent exclude each other, so the group box as common parent is what
    // keeps a single kind chosen. The array follows the captions: index 0 is Option1 and index 3
    // is Option4, the one captioned by `cuarta`.
    std::array<QRadioButton*, 4> o{};
    const QString textos[] = {u"Nacionales"_s, u"Regionales"_s, u"Todos"_s, cuarta};
    for (int i = 0; i < 4; ++i) {
        o[size_t(i)] = ui::radioButton(frame2, textos[i], u"Option%1"_s.arg(i + 1));
        h2->addWidget(o[size_t(i)]);
    }
    o[2]->setChecked(true);
    seleccion_->addWidget(frame2);
    return o;
}

int VentanaTemporada::anoCalendario() const {
    // The program's own clock wins when there is one; the system date serves otherwise.
    return s.services.clock ? s.services.clock->today().year() : QDate::currentDate().year();
}

bool VentanaTemporada::eventFilter(QObject* o, QEvent* e) {
    // Every arrival shows the calendar year; the window coming back (from a
    // message, another program) keeps what the box holds.
    if (o == Text1 && e->type() == QEvent::FocusIn &&
        (ui::isOwnFocusChange(e) || Text1->text().isEmpty())) {
        Text1->setText(QString::number(anoCalendario()));
        // With the whole year selected, the first key typed replaces it.
        Text1->selectAll();
    }
    // The event is passed on even when the year was filled in, so the box still handles its own
    // focus change.
    return QDialog::eventFilter(o, e);
}

bool VentanaTemporada::abrirTemporada() {
    const QString tecleado = Text1->text();
    const auto yy = digitosTemporada(tecleado);
    // When the text gives no season digits, its third and fourth characters stand in so that the
    // message can still name a file: "20x5" yields "Datos/palx5.mdb", and "7" yields
    // "Datos/pal.mdb". The `!yy` test below keeps such a name from being opened.
    const QString ruta = core::rutaTemporada(s, yy.value_or(tecleado.mid(2, 2)));
    const QString nombre = u"Datos/pal"_s + yy.value_or(tecleado.mid(2, 2)) + u".mdb"_s;
    if (!yy || !s.files().fileExists(ruta)) {
        s.services.dialogs->message(u"No existe la temporada %1: %2"_s.arg(tecleado, nombre),
                                    ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
        Text1->setFocus();
        return false;
    }
    // Reached only when the file exists, so a refused text leaves the season opened before, and
    // the rows that depend on it, usable. The old handle is closed first because the member holds
    // one season at a time.
    temporada_.close();
    temporada_ = db::Database::open(s.files().resolve(ruta), db::Database::Mode::ReadOnly);
    return true;
}

std::optional<QStringList> VentanaTemporada::grabarOAvisar(ProgramState& s, const QString& carpeta,
                                                           const QString& ruta,
                                                           const QStringList& lineas) {
    try {
        return impresion::grabarDocumento(s.files(), carpeta, ruta, lineas);
    } catch (const text::FileError& e) {
        s.services.dialogs->message(text::notWrittenMessage(e.path(), e.problem()), ui::Buttons::Ok,
                                    ui::Icon::Critical, u"Aviso"_s);
        return std::nullopt;
    }
}

bool VentanaTemporada::escribirDocumento(const QString& nombre, const QStringList& lineas) {
    // The folder and the full path are both worked out from the box's text and the proposed name,
    // and everything below uses these results instead of the raw text.
    const fs::LugarDocumento l = fs::lugarDocumento(carpeta_->text(), nombre);
    if (!impresion::carpetaAceptada(s, l.carpeta)) {
        carpeta_->setFocus();
        return false;
    }
    const std::optional<QStringList> notas = grabarOAvisar(s, l.carpeta, l.ruta, lineas);
    // No value means the write failed and the user has been told. An empty list of notes is a
    // success and must not be taken for a failure.
    if (!notas) {
        return false;
    }
    marco_->hide();
    s.services.dialogs->aviso(
        text::changedValuesText(*notas, fs::archivoGrabado(s.files(), l.nombre, l.carpeta)));
    // The list goes back to its first row, which also refills a second list if that moves the
    // current row.
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
    return true;
}

void VentanaTemporada::imprimirListado(const QString& plantilla, report::Folder carpeta,
                                       const std::function<void(db::Database&)>& llenar) {
    impresion::Informe informe = impresion::informeListado(s.CodRegion, plantilla);
    // Replaces the folder that came with the report's description, so the caller's choice has to
    // be set before printing.
    informe.carpeta = carpeta;
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            llenar(dbInforme);
            ListView1->selectLastRow();
        },
        *presentador);
}

void VentanaTemporada::documentoSegun(const ui::ListView* lista) {
    Command2->setEnabled(lista->rowCount() > 0);
}

QString VentanaTemporada::propietario() const {
    return db::textOrEmpty(s.rsConfig, u"confnosist"_s);
}

ui::ListView* VentanaTemporada::ponerDetalle(const QList<ui::ListColumn>& columnas,
                                             std::function<void()> llenar, const QString& boton) {
    ListView2 = new ui::ListView(this);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns(columnas);
    listas_->addWidget(ListView2, 1);
    // Follows the current row instead of clicks, so keyboard moves and the selection made by
    // poner() refill the second list as well. With no current row nothing is refilled, and
    // clearing the second list is left to the window. `llenar` is copied into the handler because
    // it must outlive this call.
    connect(ListView1, &QTreeWidget::currentItemChanged, this,
            [this, llenar](QTreeWidgetItem* actual) {
                if (actual) {
                    // Qt does not support exceptions leaving a slot, so the refill runs under the
                    // guard.
                    ui::guard(s.services.dialogs, llenar);
                }
            });
    Command6 = ui::button(this, boton, u"Command6"_s);
    Command6->setEnabled(false);
    botones_->insertWidget(2, Command6);
    return ListView2;
}

QStringList VentanaTemporada::textos(const QTreeWidgetItem* fila, int columnas) {
    QStringList t;
    for (int i = 0; i < columnas; ++i) {
        // A missing row still gives `columnas` entries, so callers can index the result without
        // checking for the row.
        t << (fila ? fila->text(i) : QString());
    }
    return t;
}

void VentanaTemporada::imprimirDetalle(const QString& encabezado,
                                       const std::function<QString(const QStringList&)>& linea) {
    // Without a selected row the index is -1 and printing starts at 0. With five rows and index 2
    // selected, rows 2, 3 and 4 are printed. The start is read before selectLastRow() below moves
    // the selection.
    const int desde = std::max(0, ListView2->indexOfTopLevelItem(ListView2->selectedRow()));
    if (ListView2->rowCount() == 0) {
        return;
    }
    QStringList filas;
    for (int i = desde; i < ListView2->rowCount(); ++i) {
        filas << linea(textos(ListView2->row(i), ListView2->columnCount()));
    }
    ListView2->selectLastRow();
    const QStringList c = textos(ListView1->selectedRow(), 3);
    const impresion::PresentadorVentana presentador(s, this);
    (*presentador).print(impresoLineas(propietario(), c, encabezado, filas));
}

void VentanaTemporada::poner(ui::ListView* lista, const std::vector<Fila>& filas) {
    // Repainting is held back while the rows are swapped, so the list is not drawn empty or half
    // filled.
    lista->setUpdatesEnabled(false);
    lista->clearRows();
    QList<ui::ListView::NewRow> nuevas;
    nuevas.reserve(qsizetype(filas.size()));
    for (const Fila& f : filas) {
        nuevas.append({f.clave, f.columnas});
    }
    lista->addRows(nuevas);
    lista->setUpdatesEnabled(true);
    if (lista->rowCount() > 0) {
        // On the first list this can fire the handler connected in ponerDetalle(), so the second
        // list may be refilled before poner() returns.
        lista->selectRow(lista->row(0));
    }
}

} // namespace listados
