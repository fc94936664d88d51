/*
 * Runs the dialog that lists fanciers and pigeons from a clock vendor's database, stores the
 * listed rows in the season's database and, in the form with a password, ranks the club's pigeons.
 * A source chosen in List1 leads through elegirFuente to the club frame, and Command1_Click then
 * dispatches on that source: to a listing, to the year frame, to the arrivals window or to the
 * ranking. Fancier and pigeon listings end in listar, which appends to ListView1; filasLista reads
 * that list back when the user stores it. The steps share wfich, cclubt, ruta and anoGuardado, so
 * their order matters. The two derived classes just fix the vendor, and forma_ and tipes_ carry
 * the differences.
 */
#include "venue/imports/IdatosCol.h"

#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/PathResolver.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace venue {

namespace {

constexpr Qt::Alignment kIzquierda = Qt::AlignLeft;
constexpr Qt::Alignment kDerecha = Qt::AlignRight;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter;
// Where a listed row keeps the club it was listed for.
constexpr int kClubListado = Qt::UserRole + 20;

// The fanciers' columns; the design's (at opening) differ only in "nombre".
QList<ui::ListColumn> columnasSocios(const QString& nombre = u"Nombre"_s) {
    // These captions are read back: contenidoLista and grabarSocios look the cells up by them, so
    // a caption changed here, "Direcion" included, must change there too. Letter case does not
    // matter to that lookup, which is why "nombre" and "Nombre" are interchangeable.
    return {{u"Nº"_s, 600.378, kIzquierda},       {u"Lic"_s, 600.378, kIzquierda},
            {nombre, 3500.2208, kIzquierda},      {u"Club"_s, 700.1576, kIzquierda},
            {u"Ordenada"_s, 1099.8426, kDerecha}, {u"Abcisa"_s, 1000.0631, kDerecha},
            {u"Huso"_s, 400.819, kCentro},        {u"Direcion"_s, 3300.6617, kIzquierda}};
}

QList<ui::ListColumn> columnasPalomas(Proveedor p) {
    QList<ui::ListColumn> c{
        {u"Nº"_s, 700.1576, kIzquierda},    {u"Anilla"_s, 1500.1893, kIzquierda},
        {u"Licen"_s, 600.1576, kIzquierda}, {u"Nombre"_s, 3500.1893, kIzquierda},
        {u"Club"_s, 700.1893, kIzquierda},  {u"Chip"_s, 1000.1576, kIzquierda},
        {u"Color"_s, 3180.1893, kIzquierda}};
    // The country column takes its room from "Color", which shrinks by 700 twips (3180.1893 to
    // 2480.1893), so the total width hardly changes. A list without "Pais" makes grabarPalomas
    // store an empty country.
    if (p == Proveedor::Benzing) {
        c.last().widthTwips = 2480.1893;
        c << ui::ListColumn{u"Pais"_s, 700.1893, kIzquierda};
    }
    return c;
}

} // namespace

// The order of the three calls is fixed: conectar attaches handlers to widgets that construir
// makes, and cargar then sets their opening state.
IdatosCol::IdatosCol(ProgramState& state, Proveedor proveedor, QWidget* parent)
    : QDialog(parent), s(state), forma_(formaImportacion(proveedor)),
      tipes_(proveedor == Proveedor::Tipes) {
    setObjectName(QString(forma_.nombre));
    setWindowTitle(forma_.titulo);
    construir();
    conectar();
    cargar();
}

IdatosCol::~IdatosCol() {
    // A box that loses the focus as the window goes tests nothing.
    Text2->removeEventFilter(this);
    Text3->removeEventFilter(this);
}

IdatosColT::IdatosColT(ProgramState& state, QWidget* parent)
    : IdatosCol(state, Proveedor::Tipes, parent) {}

IdatosColB::IdatosColB(ProgramState& state, QWidget* parent)
    : IdatosCol(state, Proveedor::Benzing, parent) {}

void IdatosCol::construir() {
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba, 1);

    // The source column: the list, the drive box, the preference, the
    // password, and the club and year frames under them.
    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda);
    Label1 = ui::label(this, QString(), u"Label1"_s);
    izquierda->addWidget(Label1);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setFixedHeight(List1->fontMetrics().height() * 6);
    List1->setFixedWidth(ui::twipsToPixels(3600));
    izquierda->addWidget(List1);
    Label1->setBuddy(List1);

    Label2 = ui::label(this, u"Origen de los Datos"_s, u"Label2"_s);
    Combo1 = ui::comboBox(this, u"Combo1"_s);
    Combo1->addItems({u"A:"_s, u"D:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s, u"C:"_s});
    Label2->setBuddy(Combo1);
    izquierda->addWidget(Label2);
    izquierda->addWidget(Combo1);
    Check1 = ui::checkBox(this, u"Sustituir Punto por Coma"_s, u"Check1"_s);
    izquierda->addWidget(Check1);

    Label3 = ui::label(this, u"Contraseña"_s, u"Label3"_s);
    Text4 = ui::lineEdit(this, u"Text4"_s);
    Text4->setEchoMode(QLineEdit::Password);
    Label3->setBuddy(Text4);
    izquierda->addWidget(Label3);
    izquierda->addWidget(Text4);
    // The password box exists in both forms and is merely hidden in one, unlike the widgets below
    // that are created for the password form alone.
    Label3->setVisible(forma_.contrasena);
    Text4->setVisible(forma_.contrasena);

    Frame1 = ui::groupBox(this, forma_.marcoClub, u"Frame1"_s);
    auto* g1 = new QGridLayout(Frame1);
    Text2 = ui::lineEdit(Frame1, u"Text2"_s, forma_.largoClub);
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(u'W') * 7);
    g1->addWidget(Text2, 0, 0);
    // Combo2, Option1 to Option5, ListView2, Frame4, Frame5, Text5, Command7 and Command8 are
    // created just when forma_.contrasena is set. Code that touches them must be reached in that
    // form alone or test the pointer first.
    if (forma_.contrasena) {
        Combo2 = ui::comboBox(Frame1, u"Combo2"_s);
        Combo2->setMinimumWidth(Combo2->fontMetrics().horizontalAdvance(u'W') * 14);
        g1->addWidget(Combo2, 0, 1);
    }
    Command1 = ui::button(Frame1, u"Aceptar"_s, u"Command1"_s);
    Command3 = ui::button(Frame1, u"Cancelar"_s, u"Command3"_s);
    g1->addWidget(Command1, 1, 0);
    g1->addWidget(Command3, 1, 1);
    izquierda->addWidget(Frame1);

    Frame2 = ui::groupBox(this, u"Año Palomas"_s, u"Frame2"_s);
    auto* g2 = new QGridLayout(Frame2);
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 4);
    Text3->setAlignment(Qt::AlignHCenter);
    Text3->setFixedWidth(Text3->fontMetrics().horizontalAdvance(u'0') * 8);
    g2->addWidget(Text3, 0, 0);
    Command4 = ui::button(Frame2, u"Aceptar"_s, u"Command4"_s);
    Command5 = ui::button(Frame2, u"Cancelar"_s, u"Command5"_s);
    g2->addWidget(Command4, 0, 1);
    g2->addWidget(Command5, 0, 2);
    if (forma_.contrasena) {
        Option1 = ui::radioButton(Frame2, u"Exportar Palomas"_s, u"Option1"_s);
        Option2 = ui::radioButton(Frame2, u"Poner Año en Anilla"_s, u"Option2"_s);
        Option3 = ui::radioButton(Frame2, u"Quitar Año en Anilla"_s, u"Option3"_s);
        g2->addWidget(Option1, 1, 0, 1, 3);
        g2->addWidget(Option2, 2, 0, 1, 3);
        g2->addWidget(Option3, 3, 0, 1, 3);
    }
    izquierda->addWidget(Frame2);
    izquierda->addStretch(1);

    // The rows of a listing, and the ace-pigeon ranking over them.
    auto* derecha = new QVBoxLayout;
    arriba->addLayout(derecha, 1);
    Frame3 = ui::groupBox(this, u"Socios"_s, u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    ListView1 = new ui::ListView(Frame3);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setMinimumSize(ui::twipsToPixels(9000), ui::twipsToPixels(6000));
    v3->addWidget(ListView1);
    derecha->addWidget(Frame3, 1);
    if (forma_.contrasena) {
        ListView2 = new ui::ListView(this);
        ListView2->setObjectName(u"ListView2"_s);
        derecha->addWidget(ListView2, 1);
        auto* fila = new QHBoxLayout;
        Frame4 = ui::groupBox(this, u"Ordenar"_s, u"Frame4"_s);
        auto* h4 = new QHBoxLayout(Frame4);
        Option4 = ui::radioButton(Frame4, u"Total"_s, u"Option4"_s);
        Option5 = ui::radioButton(Frame4, u"Equipo"_s, u"Option5"_s);
        h4->addWidget(Option4);
        h4->addWidget(Option5);
        Frame5 = ui::groupBox(this, u"Filtrar Equipo"_s, u"Frame5"_s);
        auto* h5 = new QHBoxLayout(Frame5);
        Text5 = ui::lineEdit(Frame5, u"Text5"_s);
        h5->addWidget(Text5);
        Command7 = ui::button(this, u"Cancelar"_s, u"Command7"_s);
        Command8 = ui::button(this, u"Imprimir"_s, u"Command8"_s);
        fila->addWidget(Frame4);
        fila->addWidget(Frame5, 1);
        fila->addWidget(Command8);
        fila->addWidget(Command7);
        derecha->addLayout(fila);
    }

    // The foot: the progress and result line, "Grabar" and "&Salir".
    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    Text1 = ui::lineEdit(this, u"Text1"_s);
    Text1->setReadOnly(true);
    Command6 = ui::button(this, u"Grabar"_s, u"Command6"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(ProgressBar1, 1);
    pie->addWidget(Text1, 2);
    pie->addStretch();
    pie->addWidget(Command6);
    pie->addWidget(Command2);

    // The window does not move on with Enter: a box keeps it.
    ui::FormBehaviour::install(this);
    // This walks the children that exist by now, so a widget created after the loop would miss it.
    // Auto-default is taken from the push buttons because in a QDialog an auto-default button is
    // pressed by Enter typed in a box.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            ui::FormBehaviour::keepEnter(w);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            b->setAutoDefault(false);
        }
    }
    setTabOrder(List1, Combo1);
}

void IdatosCol::conectar() {
    ui::Dialogs* d = s.services.dialogs;
    // activated is emitted for a choice of the user and not for setCurrentText, so selecting "C:"
    // in cargar does not open the file dialog. It also comes when the same entry is picked again,
    // which lets the user choose another file on "C:".
    connect(Combo1, &QComboBox::activated, this,
            [this, d] { ui::guard(d, [this] { Combo1_Click(); }); });
    ui::onChosen(List1, d, [this](bool dobleClic) { elegirFuente(dobleClic); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command5, d, [this] { Frame2->hide(); });
    ui::onClicked(Command6, d, [this] { Command6_Click(); });
    // Leaves at once, whatever frame is open; Escape goes through reject(), which closes the
    // frames first.
    ui::onClicked(Command2, d, [this] { accept(); });
    for (QRadioButton* o : {Option1, Option2, Option3}) {
        // These three are null in the form without a password.
        if (o) {
            ui::onClicked(o, d, [this] { opcionElegida(); });
        }
    }
    if (forma_.contrasena) {
        for (QRadioButton* o : {Option4, Option5}) {
            // Clicking an order runs the whole ranking again, database reads and staging rows
            // included, rather than sorting the rows already listed.
            ui::onClicked(o, d, [this] { ClasificarAsPalomas(); });
        }
        ui::onClicked(Command7, d, [this] { Command7_Click(); });
        ui::onClicked(Command8, d, [this] { ImprimirAsPalomas(); });
    }
    Text2->installEventFilter(this);
    Text3->installEventFilter(this);
}

void IdatosCol::cargar() {
    if (forma_.contrasena) {
        Text4->setText(claveBenzingPorDefecto(s.settings()));
    }
    List1->addItems(forma_.fuentes);
    // No row is current at opening, so elegirFuente and Command1_Click find no item until the user
    // picks a source.
    List1->setCurrentRow(-1);
    Combo1->setCurrentText(u"C:"_s);
    Frame3->setTitle(u"Socios"_s);
    ProgressBar1->hide();
    Text1->hide();
    Check1->setChecked(db::fieldOrEmpty(s.rsConfig, u"confcoma"_s).toBool());
    ListView1->setColumns(columnasSocios(u"nombre"_s));
    Frame1->hide();
    Frame2->hide();
    Command6->hide();
    // In this form the club is tested when Text2 loses the focus, and "Aceptar" stays disabled
    // until Text2_LostFocus has found a club with seasons.
    if (forma_.clubAlSalir) {
        Command1->setEnabled(false);
    }
    if (forma_.contrasena) {
        Option1->setChecked(true);
        Option3->setEnabled(false);
        Option4->setChecked(true);
        for (QWidget* w :
             std::initializer_list<QWidget*>{ListView2, Frame4, Frame5, Command7, Command8}) {
            w->hide();
        }
    }
    List1->setFocus();
}

// ---- The source drive

void IdatosCol::ArchivoAbrir() {
    const QString elegido =
        s.services.dialogs->openFile(u"Abrir"_s, u"Todos los archivos (*.Tir)|*.*"_s);
    // Cancelling leaves RutaFichero and TituloFichero as they were, so Combo1_Click then lists the
    // file chosen earlier, if there was one.
    if (elegido.isEmpty()) {
        return;
    }
    s.RutaFichero = elegido;
    s.TituloFichero = fs::fileTitle(elegido);
}

void IdatosCol::Combo1_Click() {
    // The setting can tick the box again but does not untick it: when the setting is off, the
    // user's own choice stands.
    if (db::fieldOrEmpty(s.rsConfig, u"confcoma"_s).toBool()) {
        Check1->setChecked(true);
    }
    List1->clear();
    const QString unidad = Combo1->currentText();
    Label1->setText(u"Ficheros en "_s + unidad.left(1));
    // Drives other than C: are searched for files and the result is listed; C: instead opens a
    // file dialog and lists the one file chosen.
    if (!unidad.startsWith(u'C', Qt::CaseInsensitive)) {
        std::optional<QStringList> ficheros;
        {
            ui::Ocupado ocupado;
            // The inner block ends the busy state before the notice below can open.
            ficheros = ficherosUnidad(s, unidad);
        }
        // No value and an empty list are different results: the first gives the notice, the second
        // just leaves List1 empty.
        if (!ficheros) {
            s.services.dialogs->aviso(u"No existen Ficheros"_s);
            return;
        }
        List1->addItems(*ficheros);
        if (List1->count() > 0) {
            List1->setCurrentRow(0);
            List1->setFocus();
        }
        return;
    }
    ArchivoAbrir();
    if (!s.TituloFichero.isEmpty()) {
        List1->addItem(s.TituloFichero);
    }
}

// ---- The source chosen

void IdatosCol::elegirFuente(bool dobleClic) {
    // A double-click and Enter both arrive here, and in the tipes_ form they open different
    // databases. The other form opens none at this point: its database follows from the club code,
    // in Text2_LostFocus.
    const QListWidgetItem* item = List1->currentItem();
    if (!item) {
        return;
    }
    if (tipes_) {
        // Enter reads the program's own Data.mdb and keeps it; a
        // double-click the database the clock registry names.
        const QString mensaje = dobleClic ? abrirTipesRegistro(s, ruta) : abrirTipesDatos(s);
        if (!mensaje.isEmpty()) {
            s.services.dialogs->aviso(mensaje);
            return;
        }
    }
    // Set after the database step, so a source whose database could not be opened does not replace
    // the previous one.
    wfich = item->text();
    const Fuente f = fuenteDe(wfich);
    if (f == Fuente::Socios || f == Fuente::Palomas) {
        // listar appends to what the list holds, so the list starts afresh here. It has to be
        // emptied before the columns change, as rows of one kind under the captions of the other
        // would be read back as the wrong fields.
        ListView1->clearRows();
        if (f == Fuente::Socios) {
            if (!tipes_) {
                // A leftover state from an earlier listing; listar turns the boxes on again when
                // rows arrive.
                ListView1->setCheckBoxes(false);
            }
            ListView1->setColumns(columnasSocios());
        } else {
            ListView1->setColumns(columnasPalomas(forma_.proveedor));
        }
        if (forma_.marcoSigueFuente) {
            Frame3->setTitle(f == Fuente::Socios ? u"Socios"_s : u"Palomas"_s);
        }
    }
    // Depending on the form, the club is asked for with any source or just with the recognised
    // ones. An old code is cleared so that the user names the club for this source.
    if (forma_.clubParaTodas || f != Fuente::Otra) {
        Text2->clear();
        Frame1->show();
        Text2->setFocus();
    }
}

// ---- The club frame

bool IdatosCol::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        // Only the form with clubAlSalir tests the club on leaving the box; the tipes_ form does
        // so in Command1_Click.
        if (o == Text2 && forma_.clubAlSalir) {
            ui::guard(s.services.dialogs, [this] { Text2_LostFocus(); });
        } else if (o == Text3) {
            // The year is taken when the box loses the focus. ListarPalomas in the tipes_ form
            // passes this copy and does not read Text3 itself.
            anoGuardado = Text3->text();
        }
    }
    // The event is passed on in all cases, so the boxes still handle their own loss of focus.
    return QDialog::eventFilter(o, e);
}

void IdatosCol::Text2_LostFocus() {
    const QString texto = Text2->text();
    if (texto.isEmpty()) {
        return;
    }
    cclubt = texto;
    const ClubAceptado a = aceptarClubBenzing(s, texto);
    if (a.fin != ClubAceptado::Fin::Aceptado) {
        s.services.dialogs->aviso(a.base.mensaje);
        // When the fault lies in the database (Falta::Base) the code stays in the box, as typing
        // another would not be the cure; for other faults the box is emptied and gets the focus
        // back.
        if (a.base.falta != BaseClub::Falta::Base) {
            Text2->clear();
            Text2->setFocus();
        }
        return;
    }
    ruta = a.base.ruta;
    Text4->setText(a.base.contrasena);
    Combo2->clear();
    // A club without seasons leaves Combo2 empty, and this call does not enable "Aceptar": the
    // listings need a season from Combo2.
    if (a.temporadas.isEmpty()) {
        return;
    }
    Combo2->addItems(a.temporadas);
    // The first season is preselected; its text is what the listings pass on as
    // Combo2->currentText().
    Combo2->setCurrentIndex(0);
    Command1->setEnabled(true);
}

void IdatosCol::Command1_Click() {
    // The club is tested here in this form. A club the season lacks keeps the frame open, with the
    // box emptied for another try.
    if (tipes_) {
        cclubt = Text2->text();
        if (cclubt.isEmpty()) {
            return;
        }
        if (!existeClub(s.dbPal, cclubt)) {
            s.services.dialogs->aviso(QString::fromUtf16(kClubInexistenteTipes));
            Text2->clear();
            Text2->setFocus();
            return;
        }
    } else if (const QListWidgetItem* item = List1->currentItem()) {
        // Read again because the current item may have moved since elegirFuente last stored it.
        wfich = item->text();
    }
    switch (fuenteDe(wfich)) {
    case Fuente::Socios:
        listarSocios();
        break;
    case Fuente::Palomas:
        marcoAno();
        break;
    case Fuente::Llegadas:
        if (!tipes_) {
            cclubt = Text2->text();
            if (cclubt.isEmpty()) {
                // An empty code breaks out of the switch, so the frame closes as after a finished
                // step. A code that opens no database returns instead and keeps the frame open for
                // a correction.
                break;
            }
            // The arrivals go to the club named here: a club the registry
            // does not know opens nothing.
            const BaseClub b = abrirBaseClub(s, cclubt);
            if (!b.ok()) {
                s.services.dialogs->aviso(b.mensaje);
                return;
            }
            ruta = b.ruta;
            Text4->setText(b.contrasena);
        }
        abrirLlegadas();
        break;
    case Fuente::AsPalomas:
        // The tipes_ form has none of the ranking's widgets, so this source does nothing there.
        if (forma_.contrasena) {
            ClasificarAsPalomas();
        }
        break;
    case Fuente::Otra:
        break;
    }
    Frame1->hide();
    Command2->setEnabled(true);
}

// This method and ListarSocios differ by one capital: this one answers the button and moves the
// focus, the other one does the listing.
void IdatosCol::listarSocios() {
    ListarSocios();
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    }
}

void IdatosCol::marcoAno() {
    Frame1->hide();
    Frame2->show();
    // When the form does not preset the current year, the box keeps whatever was typed in it
    // before. Giving it the focus matters as well, since leaving it is what stores anoGuardado.
    if (forma_.anoActual) {
        Text3->setText(QString::number(s.services.clock->now().date().year()));
    }
    Text3->setFocus();
}

void IdatosCol::abrirLlegadas() {
    // Without a window opener the call does nothing, and Command1_Click goes on to close the club
    // frame.
    if (!s.services.windows) {
        return;
    }
    QWidget* w = s.services.windows->create(QString(core::ventanas::relojTC), this);
    s.services.windows->showModal(w);
}

// Also reached from reject() when Escape is pressed with the club frame open. Frame4 is null in
// the form without a password, hence the test.
void IdatosCol::Command3_Click() {
    Text2->clear();
    Command2->setEnabled(true);
    Frame1->hide();
    if (Frame4) {
        Frame4->hide();
    }
    List1->setFocus();
}

// ---- The year frame

void IdatosCol::Command4_Click() {
    // tipes_ is tested first because Option1 is null in that form.
    const bool exportar = tipes_ || Option1->isChecked();
    // An export without a year is allowed but must be confirmed; any answer other than Yes leaves
    // the frame open. The other option does not ask.
    if (exportar && Text3->text().isEmpty() &&
        s.services.dialogs->message(QString::fromUtf16(kSinAno), ui::Buttons::YesNo,
                                    ui::Icon::Question, u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    if (exportar) {
        ListarPalomas();
    } else {
        ListarPalomasAnilla();
    }
    // Some forms keep the year frame open so that another listing can follow without choosing the
    // source again.
    if (!forma_.marcoAnoQueda) {
        Frame2->hide();
    }
}

void IdatosCol::opcionElegida() {
    // The options change how rings are listed, so rows of the former option must go: the next
    // listing would be appended to them. With no rows there is nothing to store, and the button
    // goes too.
    ListView1->clearRows();
    Command6->hide();
    Text1->clear();
}

// ---- "Grabar"

void IdatosCol::mostrarGrabar(bool filas) {
    // Showing the button does not enable it. grabarBloqueado_ outlasts a listing, so after a store
    // new rows may show the button, but it stays disabled.
    Command6->setVisible(filas);
    if (grabarBloqueado_) {
        Command6->setEnabled(false);
    }
}

void IdatosCol::deshabilitarGrabar() {
    // The flag is set together with the button, so that the next mostrarGrabar keeps it disabled.
    grabarBloqueado_ = true;
    Command6->setEnabled(false);
}

void IdatosCol::Command6_Click() {
    Text1->clear();
    GrabarSociosPalomas();
}

ListaColombodromo IdatosCol::filasLista() const {
    ListaColombodromo l;
    // Column 0, the row number, is left out here and in the cell loop below. Both must start at 1
    // so that cabeceras[n] and columnas[n] belong together: list column 1 becomes index 0 in each.
    for (int c = 1; c < ListView1->columnCount(); ++c) {
        l.cabeceras << ListView1->headerItem()->text(c);
    }
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* fila = ListView1->row(i);
        FilaColombodromo f;
        for (int c = 1; c < ListView1->columnCount(); ++c) {
            f.columnas << fila->text(c);
        }
        // A list without check boxes has no ticked rows, so all of them are stored.
        f.marcada = ListView1->hasCheckBoxes() && ui::ListView::isChecked(fila);
        // The club listar put on the row, not what Text2 holds now: the box may have changed
        // since.
        f.club = fila->data(0, kClubListado).toString();
        l.filas.append(f);
    }
    return l;
}

// The list's rows stored as what they are: fanciers as members of the venue
// club, pigeons as the season's pigeons it lacks.
void IdatosCol::GrabarSociosPalomas() {
    const ListaColombodromo lista = filasLista();
    const ContenidoLista contenido = contenidoLista(lista);
    // Both tests are needed: the list carries the fanciers' captions from the moment the window
    // opens, so its content reads as Socios even with no rows.
    if (contenido == ContenidoLista::Nada || lista.filas.isEmpty()) {
        return;
    }
    const bool socios = contenido == ContenidoLista::Socios;
    if (s.services.dialogs->message(QString::fromUtf16(socios ? kGrabarSocios : kGrabarPalomas),
                                    ui::Buttons::YesNo, ui::Icon::Question,
                                    u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    Grabado g;
    {
        // The busy state and the bar last for this block, so they are over before a notice is
        // shown.
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        const auto avance = [this](qint64 hecho, qint64 total) {
            ui::advance(ProgressBar1, hecho, total);
        };
        g = socios ? grabarSocios(s.dbPal, lista, tipes_ ? u"TIPE"_s : u"BENZINC"_s,
                                  s.SeparadorFecha, avance)
                   : grabarPalomas(s.dbPal, lista, s.SeparadorFecha, avance);
    }
    // After a failure the button stays enabled, so the user can correct the cause and try again.
    if (!g.ok()) {
        s.services.dialogs->aviso(g.mensaje);
        return;
    }
    Text1->show();
    Text1->setText(textoGrabado(contenido, tipes_, g.cuenta));
    // A successful store blocks the button, so the same list is not stored twice.
    grabarBloqueado_ = true;
    Command6->setEnabled(false);
    if (!g.pasadas.isEmpty()) {
        s.services.dialogs->aviso(g.pasadas.join(u'\n'));
    }
    ListView1->setFocus();
}

// ---- The listings, the stores and the ranking

bool IdatosCol::hayBase() {
    // Called by the listings of the tipes_ form, which read a database opened earlier by
    // elegirFuente.
    if (s.colombodromo.dbExterna.isOpen()) {
        return true;
    }
    s.services.dialogs->aviso(QString::fromUtf16(kSinBase));
    return false;
}

// A listing's rows after those the list holds, numbered from 1, with the
// bar shown meanwhile; the Benzing rows keep their ticks.
void IdatosCol::listar(const std::function<Listado(const AvanceColombodromo&)>& listado,
                       bool terminado) {
    // The notice about the drive does not stop the listing.
    if (const QString aviso = avisoDisquete(Combo1->currentText()); !aviso.isEmpty()) {
        s.services.dialogs->aviso(aviso);
    }
    // The club the rows are listed for, kept with them for "Grabar".
    const QString club = Text2->text();
    Listado l;
    try {
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        l = listado(
            [this](qint64 hecho, qint64 total) { ui::advance(ProgressBar1, hecho, total); });
    } catch (const db::Error& e) {
        // A vendor database that opens but lacks its tables or columns: say
        // which file.
        if (e.number() != db::Error::TableNotFound && e.number() != db::Error::FewParameters) {
            throw;
        }
        s.services.dialogs->aviso(u"No se pueden leer los datos de %1: %2"_s.arg(
            QDir::toNativeSeparators(s.colombodromo.dbExterna.path()), db::errorText(e)));
        return;
    }
    // A message does not end the listing either; rows that came with it are still added.
    if (!l.mensaje.isEmpty()) {
        s.services.dialogs->aviso(l.mensaje);
    }
    // The ticks of the old rows are collected first and those of the new rows after them, so that
    // antes[i] matches list row i once the rows are added. With 3 rows listed and 2 arriving,
    // indexes 0 to 2 are the old ticks and 3 and 4 the new.
    const bool marcas = !tipes_ && !l.filas.isEmpty();
    QList<bool> antes;
    for (int i = 0; marcas && i < ListView1->rowCount(); ++i) {
        antes << (ListView1->hasCheckBoxes() && ui::ListView::isChecked(ListView1->row(i)));
    }
    QList<ui::ListView::NewRow> filas;
    for (qsizetype i = 0; i < l.filas.size(); ++i) {
        // Numbering starts again with each listing. After 12 rows, the first row of a second
        // listing shows 1, while a message of the store calls it "la fila 13" by its position.
        const QString numero = QString::number(i + 1);
        filas.append({numero, QStringList{numero} + l.filas[i].columnas});
        antes << l.filas[i].marcada;
    }
    if (marcas) {
        ListView1->setCheckBoxes(true);
    }
    // The rows from here on are the new ones. Those before keep the club they were listed for, so
    // one list may hold rows of several clubs and each still gets its own club's letter.
    const int primera = ListView1->rowCount();
    ListView1->addRows(filas);
    for (int i = primera; i < ListView1->rowCount(); ++i) {
        ListView1->row(i)->setData(0, kClubListado, club);
    }
    ListView1->fitColumnsToContents();
    // Runs after the boxes are on and the rows are in, restoring old and new ticks in one pass.
    for (int i = 0; marcas && i < ListView1->rowCount(); ++i) {
        ui::ListView::setChecked(ListView1->row(i), antes.value(i));
    }
    // The pigeon listings of the password form pass false and leave Text1 untouched.
    if (terminado) {
        Text1->show();
        Text1->setText(u"Proceso Terminado"_s);
    }
    Command2->setEnabled(true);
    // Counts the whole list: when a listing brings nothing but earlier rows remain, these can
    // still be stored.
    mostrarGrabar(ListView1->rowCount() > 0);
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    } else {
        List1->setFocus();
    }
}

void IdatosCol::ListarSocios() {
    if (tipes_ && !hayBase()) {
        return;
    }
    db::Database& externa = s.colombodromo.dbExterna;
    if (tipes_) {
        // The lambda captures by reference, which works because listar calls it before returning.
        // Keeping it for later would leave `externa` and the other references dangling.
        listar([&](const AvanceColombodromo& a) {
            return listarSociosTipes(externa, s.dbPal, Text2->text(), a);
        });
    } else {
        listar([&](const AvanceColombodromo& a) {
            return listarSociosBenzing(externa, s.dbPal, Combo2->currentText(), Text2->text(), a);
        });
    }
}

void IdatosCol::ListarPalomas() {
    if (tipes_ && !hayBase()) {
        return;
    }
    db::Database& externa = s.colombodromo.dbExterna;
    if (tipes_) {
        listar([&](const AvanceColombodromo& a) {
            return listarPalomasTipes(externa, s.dbPal, Text2->text(), cclubt, anoGuardado, a);
        });
    } else {
        // Passes false and an empty year, so rings are listed as they are; ListarPalomasAnilla
        // makes the same call with true and the year.
        listar(
            [&](const AvanceColombodromo& a) {
                return listarPalomasBenzing(externa, s.dbPal, Combo2->currentText(), Text2->text(),
                                            cclubt, false, {}, a);
            },
            false);
    }
}

void IdatosCol::ListarPalomasAnilla() {
    // The year is read from the box itself here, so this listing does not depend on the focus
    // having left Text3.
    anoGuardado = Text3->text();
    listar(
        [&](const AvanceColombodromo& a) {
            return listarPalomasBenzing(s.colombodromo.dbExterna, s.dbPal, Combo2->currentText(),
                                        Text2->text(), cclubt, true, anoGuardado, a);
        },
        false);
}

QString IdatosCol::anoTemporada() const {
    return db::textOrEmpty(s.rsConfig, u"confano"_s).trimmed();
}

void IdatosCol::ClasificarAsPalomas() {
    // The old ranking is dropped, on screen and in asPalomas_, before anything can fail, so a run
    // that ends early leaves nothing stale to print.
    ListView2->clearRows();
    ListView2->setColumns({});
    asPalomas_ = {};
    const OrdenAsPalomas orden =
        Option5->isChecked() ? OrdenAsPalomas::Equipo : OrdenAsPalomas::Total;
    ClasificacionAsPalomas c;
    {
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        // The owner filter is in force just when Text5 holds something; a text of blanks counts as
        // something.
        c = clasificarAsPalomas(s.dbPal, Text2->text(), Text5->text(), !Text5->text().isEmpty(),
                                orden);
    }
    if (c.sinRegistros) {
        s.services.dialogs->aviso(u"No Hay Registro Palomas Selecionadas"_s);
        return;
    }
    // The ranking still goes on after this notice, with the races that have a column.
    if (const QString fuera = avisoCarrerasFuera(c); !fuera.isEmpty()) {
        s.services.dialogs->aviso(fuera);
    }
    // Command8 is not among these: printing is offered at the end, and just when there are rows.
    for (QWidget* w : std::initializer_list<QWidget*>{ListView2, Command7, Frame4, Frame5}) {
        w->show();
    }
    QList<ui::ListColumn> columnas{{u"Equipo"_s, 3650.378, kIzquierda},
                                   {u"Anilla"_s, 1200.378, kIzquierda},
                                   {u"Pais"_s, 700.2208, kIzquierda}};
    // One column per race, whether or not it has a heading: 3 fixed columns, 9 races and 2 totals
    // make 14. The rows below must supply their 14 texts in this same order.
    for (const QString& titulo : c.titulos) {
        columnas << ui::ListColumn{titulo, 645.1576, kDerecha};
    }
    columnas << ui::ListColumn{u"Total"_s, 600.1576, kDerecha}
             << ui::ListColumn{u"Vel/Med"_s, 1000.1576, kDerecha};
    ListView2->setColumns(columnas);
    // The staging rows are the ranking's too; a failure lists nothing.
    if (!grabarAsPalomas(s, c, anoTemporada(), *impresion::PresentadorVentana(s, this))) {
        // asPalomas_ is still empty at this point, and the print button of an earlier ranking is
        // hidden with it.
        Command8->hide();
        return;
    }
    QList<ui::ListView::NewRow> filas;
    for (const FilaAsPalomas& f : c.filas) {
        QStringList textos{f.equipo, f.anilla, f.pais};
        for (const QString& puesto : f.puestos) {
            textos << puesto;
        }
        textos << f.totalTexto() << f.mediaTexto();
        filas.append({f.equipo, textos});
    }
    ListView2->addRows(filas);
    // Kept for ImprimirAsPalomas. The move comes after the last use of `c`, as its rows are no
    // longer there afterwards.
    asPalomas_ = std::move(c);
    Command8->setVisible(ListView2->rowCount() > 0);
    if (ListView2->rowCount() > 0) {
        ListView2->setFocus();
    }
}

void IdatosCol::ImprimirAsPalomas() {
    // Prints the ranking last listed, without reading the races again: a change in Text5 shows on
    // paper only after the ranking is run anew. The result is not used because the function shows
    // its own failure.
    imprimirAsPalomas(s, asPalomas_, anoTemporada(), *impresion::PresentadorVentana(s, this));
}

void IdatosCol::Command7_Click() {
    // The order and filter frames stay, so clicking an order runs the ranking again and can bring
    // the list back.
    ListView2->hide();
    Command7->hide();
    Command8->hide();
}

// ---- Leaving

void IdatosCol::reject() {
    // Escape closes the frame that is open, then the window.
    if (Frame1->isVisible()) {
        // Does the same as "Cancelar", so Escape also clears the club code.
        Command3_Click();
        return;
    }
    if (Frame2->isVisible()) {
        Frame2->hide();
        List1->setFocus();
        return;
    }
    // While "&Salir" is disabled Escape does not close the window either.
    if (Command2->isEnabled()) {
        QDialog::reject();
    }
}

} // namespace venue
