/*
 * Lists how far each member's loft lies from a release point, taken from a stored race or from
 * boxes typed by hand, and prints that list. Choosing an option shows one of two frames and
 * enables the boxes that match the installation's coordinate working; leaving the race code or an
 * E/W letter fills or signs the boxes that depend on it. Both calculate buttons turn the boxes
 * into a Peticion for listar, which runs calcular and keeps the rows and the release point's
 * texts. The print works from those kept copies, so a calculation that gave rows must come before
 * it.
 */
#include "listings/distances/ListDist.h"

#include "common/coordinates/Grados.h"
#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Numbers.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace distancias {

namespace {

// One box for marcoCajas to make. caja points at the window's own member pointer, which receives
// the new widget.
struct Caja {
    const char16_t* titulo;
    QLineEdit** caja;
    const char16_t* nombre;
    int ancho;  // twips
    int maximo; // characters
};

// A frame of boxes, each under its caption.
QGroupBox* marcoCajas(QWidget* padre, const QString& titulo, const QString& nombre,
                      std::initializer_list<Caja> cajas) {
    auto* g = ui::groupBox(padre, titulo, nombre);
    auto* grid = new QGridLayout(g);
    int columna = 0;
    // Each box and its caption share a grid column. The maximum cuts text set from code as well as
    // typed text: a box with maximo 8 keeps the first eight characters of a converted value.
    for (const Caja& c : cajas) {
        *c.caja = ui::lineEdit(g, QString::fromUtf16(c.nombre));
        (*c.caja)->setMaxLength(c.maximo);
        (*c.caja)->setFixedWidth(ui::twipsToPixels(c.ancho));
        // The caption's object name comes from the box's: Text3 gets LabelText3.
        QLabel* l = ui::label(g, QString::fromUtf16(c.titulo), u"Label"_s + c.nombre);
        l->setBuddy(*c.caja);
        grid->addWidget(l, 0, columna);
        grid->addWidget(*c.caja, 1, columna);
        ++columna;
    }
    // columna now stands one past the last box, so an empty column takes the spare width and the
    // fixed-width boxes stay together at the left: three boxes fill columns 0 to 2 and column 3
    // stretches.
    grid->setColumnStretch(columna, 1);
    return g;
}

// What a box is called when it is refused: its caption and the point's part.
QString parte(const QString& que, bool latitud) {
    return que + (latitud ? u" de la Ordenada"_s : u" de la Abscisa"_s);
}

} // namespace

// construir comes first because it creates the widgets that the rest of the constructor fills and
// hides. Only a reference to state is kept, so the state must outlive the window.
ListDist::ListDist(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    construir();
    setGeometry(ui::twipsToPixels(300), ui::twipsToPixels(300), ui::twipsToPixels(13000),
                ui::twipsToPixels(8600));
    // The leading dash is what calcular goes by to take every club, so it must stay the first
    // character.
    Combo1->addItem(u"- Todas"_s);
    // In the order the club recordset holds them; clubs that cannot be read
    // leave "- Todas" alone and the opening's guard says why.
    if (s.rsClub.isOpen()) {
        // The code must open each entry, since the first four characters of the text select the
        // club: an entry 0012 followed by a name selects 0012. The walk leaves the shared
        // recordset's cursor at its end.
        for (s.rsClub.moveFirstIfAny(); !s.rsClub.eof(); s.rsClub.moveNext()) {
            Combo1->addItem(s.rsClub.text(u"ccodigo"_s) + u' ' + s.rsClub.text(u"cnombre"_s));
        }
    }
    Combo1->setCurrentIndex(0);
    // Both frames stay hidden until elegir shows the one of the option clicked.
    Frame3->hide();
    Frame4->hide();
}

// Builds the widgets from top to bottom and connects the events last, when the members the
// handlers use are all set.
void ListDist::construir() {
    auto* v = new QVBoxLayout(this);
    QLabel* titulo = ui::label(this, u"Distancia del Socio a un Punto de Suelta"_s, u"Label1"_s);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);
    titulo->setAlignment(Qt::AlignHCenter);
    v->addWidget(titulo);

    auto* arriba = new QHBoxLayout;
    auto* frame1 = ui::groupBox(this, u"Selecion"_s, u"Frame1"_s);
    auto* h1 = new QHBoxLayout(frame1);
    Option1 = ui::radioButton(frame1, u"Concurso"_s, u"Option1"_s);
    Option2 = ui::radioButton(frame1, u"Punto Suelta"_s, u"Option2"_s);
    h1->addWidget(Option1);
    h1->addWidget(Option2);
    arriba->addWidget(frame1);
    auto* frame2 = ui::groupBox(this, QString(), u"Frame2"_s);
    auto* h2 = new QHBoxLayout(frame2);
    Combo1 = ui::comboBox(frame2, u"Combo1"_s, true);
    Combo1->setMinimumWidth(ui::twipsToPixels(4000));
    h2->addWidget(Combo1);
    arriba->addWidget(frame2, 1);
    v->addLayout(arriba);

    // The race's release point.
    Frame3 = ui::groupBox(this, u"Codigo del Concurso"_s, u"Frame3"_s);
    auto* v3 = new QVBoxLayout(Frame3);
    auto* h3 = new QHBoxLayout;
    Text1 = ui::lineEdit(Frame3, u"Text1"_s);
    Text1->setMaxLength(8);
    Text1->setFixedWidth(ui::twipsToPixels(1100));
    Text2 = ui::lineEdit(Frame3, u"Text2"_s);
    // The race's name comes from its code, so the box takes neither typing nor focus.
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    ui::lockBox(Text2);
    h3->addWidget(Text1);
    h3->addWidget(Text2, 1);
    v3->addLayout(h3);
    auto* h3b = new QHBoxLayout;
    Frame7 = marcoCajas(Frame3, u"Cooerdenadas UTM Huo 30"_s, u"Frame7"_s,
                        {{u"Ordenada", &Text3, u"Text3", 1400, 15},
                         {u"Abscisa", &Text4, u"Text4", 1400, 15},
                         {u"Huso", &Text5, u"Text5", 500, 2}});
    // Screen order and member numbers differ: the latitude is Text10 to Text12 with its letter in
    // Text16, the longitude Text13 to Text15 with its letter in Text17.
    Frame5 = marcoCajas(Frame3, u"Coordenadas Geograficas"_s, u"Frame5"_s,
                        {{u"Ordenada", &Text10, u"Text10", 600, 8},
                         {u"", &Text11, u"Text11", 600, 8},
                         {u"", &Text12, u"Text12", 800, 8},
                         {u"N/S", &Text16, u"Text16", 400, 1},
                         {u"Abscisa", &Text13, u"Text13", 600, 8},
                         {u"", &Text14, u"Text14", 600, 8},
                         {u"", &Text15, u"Text15", 800, 8},
                         {u"E/W", &Text17, u"Text17", 400, 1}});
    Text16->setText(u"N"_s);
    Text17->setText(u"W"_s);
    h3b->addWidget(Frame7);
    h3b->addWidget(Frame5, 1);
    v3->addLayout(h3b);
    v->addWidget(Frame3);

    // A release point typed in.
    Frame4 = ui::groupBox(this, u"Punto de Suelta"_s, u"Frame4"_s);
    auto* v4 = new QVBoxLayout(Frame4);
    Text9 = ui::lineEdit(Frame4, u"Text9"_s);
    Text9->setMaxLength(50);
    v4->addWidget(Text9);
    auto* h4 = new QHBoxLayout;
    Frame8 = marcoCajas(Frame4, u"Coordenadas UTM"_s, u"Frame8"_s,
                        {{u"Ordenada", &Text6, u"Text6", 1400, 15},
                         {u"Abscisa", &Text7, u"Text7", 1400, 15},
                         {u"Huso", &Text8, u"Text8", 500, 2}});
    // Laid out as Frame5: the latitude in Text18 to Text20 with its letter in Text24, the
    // longitude in Text21 to Text23 with its letter in Text25.
    Frame6 = marcoCajas(Frame4, u"Coordenadas Geograficas"_s, u"Frame6"_s,
                        {{u"Ordenada", &Text18, u"Text18", 600, 8},
                         {u"", &Text19, u"Text19", 600, 8},
                         {u"", &Text20, u"Text20", 800, 8},
                         {u"N/S", &Text24, u"Text24", 400, 1},
                         {u"Abscisa", &Text21, u"Text21", 600, 8},
                         {u"", &Text22, u"Text22", 600, 8},
                         {u"", &Text23, u"Text23", 800, 8},
                         {u"E(W", &Text25, u"Text25", 400, 1}});
    h4->addWidget(Frame8);
    h4->addWidget(Frame6, 1);
    v4->addLayout(h4);
    v->addWidget(Frame4);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Licencia"_s, 1000},
                           {u"Nombre"_s, 3000},
                           {u"Club"_s, 1500},
                           {u"Zona"_s, 600},
                           {u"Ordenada"_s, 1400, Qt::AlignRight},
                           {u"Abscisa"_s, 1400, Qt::AlignRight},
                           {u"Huso"_s, 600},
                           {u"Distancia"_s, 1900, Qt::AlignRight}});
    v->addWidget(ListView1, 1);

    auto* abajo = new QHBoxLayout;
    Command2 = ui::button(this, u"Calcular"_s, u"Command2"_s);
    Command3 = ui::button(this, u"Imprimir"_s, u"Command3"_s);
    // The second calculation: the option alone chooses the release point.
    Command4 = ui::button(this, u"Calcular &2"_s, u"Command4"_s);
    Command1 = ui::button(this, u"Salir"_s, u"Command1"_s);
    // Nothing is listed yet; listar enables the print when a calculation gives rows.
    Command3->setEnabled(false);
    abajo->addStretch(1);
    for (QPushButton* b : {Command2, Command3, Command4, Command1}) {
        // Push buttons in a dialog are auto-default, so Enter in a box would otherwise press one
        // of them.
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    v->addLayout(abajo);

    lookups::conectarAyuda(s, lookups::Ayuda::Concurso, Text1);
    // Watched because leaving them starts work: the race code loads the race, and each E/W letter,
    // the last box of its degrees, puts the signs on the longitude.
    for (QLineEdit* e : {Text1, Text17, Text25}) {
        e->installEventFilter(this);
    }
    ui::onClicked(Option1, s.services.dialogs, [this] { elegir(true); });
    ui::onClicked(Option2, s.services.dialogs, [this] { elegir(false); });
    ui::onClicked(Command2, s.services.dialogs, [this] { Command2_Click(); });
    ui::onClicked(Command3, s.services.dialogs, [this] { ImprimirDistancias(); });
    ui::onClicked(Command4, s.services.dialogs, [this] { Command4_Click(); });
    ui::onClicked(Command1, s.services.dialogs, [this] { reject(); });
}

// Read again at each call and not kept, so each action follows what the configuration recordset
// holds at that moment.
Trabajo ListDist::trabajo() const {
    return trabajoDe(db::fieldOrEmpty(s.rsConfig, u"confutm"_s));
}

// Shows the option's frame and enables, inside it, either the UTM boxes or the degree boxes, never
// both. A working never set counts as not UTM here, so the degree boxes take the typing.
void ListDist::elegir(bool concurso) {
    const bool utm = trabajo() == Trabajo::Utm;
    Frame3->setVisible(concurso);
    Frame4->setVisible(!concurso);
    // The boxes that only show a conversion take no typing.
    if (concurso) {
        Frame7->setEnabled(utm);
        Frame5->setEnabled(!utm);
        Text1->setFocus();
    } else {
        Frame8->setEnabled(utm);
        Frame6->setEnabled(!utm);
        Text9->setFocus();
    }
}

bool ListDist::eventFilter(QObject* o, QEvent* e) {
    // The dialog's own filter is asked only when the guarded handler gives false.
    return ui::guardEvent(s.services.dialogs, e,
                          [&] {
                              // With no race stored, a key in the race box gives the notice and
                              // goes no further, whichever key it is. The query runs at each key
                              // press in that box.
                              if (e->type() == QEvent::KeyPress && o == Text1 &&
                                  !s.dbPal.exists(u"select cocodigo from concurso"_s)) {
                                  s.services.dialogs->aviso(u"No Hay Concursos "_s);
                                  return true;
                              }
                              // Leaving a box is observed, not taken: false is returned below so
                              // the box still finishes losing the focus.
                              if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
                                  if (o == Text1) {
                                      dejarConcurso();
                                  } else if (o == Text17) {
                                      dejarLetraConcurso();
                                  } else if (o == Text25) {
                                      dejarLetraPunto();
                                  }
                              }
                              return false;
                          }) ||
           QDialog::eventFilter(o, e);
}

// Text1 is left out so that the refused code can be corrected; the letters go back to the N and W
// that construir gave them.
void ListDist::vaciarConcurso() {
    for (QLineEdit* e :
         {Text2, Text3, Text4, Text5, Text10, Text11, Text12, Text13, Text14, Text15}) {
        e->clear();
    }
    Text16->setText(u"N"_s);
    Text17->setText(u"W"_s);
}

// A blank code changes nothing, so the boxes keep what they held. Otherwise buscarConcurso gives
// texts ready for the boxes, or nothing when the code names no race, and then the focus comes back
// to the code.
void ListDist::dejarConcurso() {
    if (Text1->text().trimmed().isEmpty()) {
        return;
    }
    const Trabajo t = trabajo();
    const std::optional<CajasConcurso> c = buscarConcurso(s.dbPal, Text1->text(), t);
    if (!c) {
        // No earlier race's point stays under a code that names none.
        vaciarConcurso();
        s.services.dialogs->aviso(u"Concurso Inexistente"_s);
        Text1->setFocus();
        return;
    }
    Text2->setText(c->nombre);
    // Without a working there is only the name to show; the coordinate boxes stay as they were.
    if (t == Trabajo::SinDefinir) {
        return;
    }
    Text3->setText(c->ordenada);
    Text4->setText(c->abcisa);
    Text5->setText(c->huso);
    if (c->geograficas) {
        const CajasGms& g = *c->geograficas;
        Text10->setText(g.latG);
        Text11->setText(g.latM);
        Text12->setText(g.latS);
        Text16->setText(g.latNS);
        Text13->setText(g.lonG);
        Text14->setText(g.lonM);
        Text15->setText(g.lonS);
        Text17->setText(g.lonEW);
    }
}

// signoOeste changes its arguments in place, hence the copies written back. Minutes and seconds
// need the sign too, because Command4_Click adds the parts: W with 3, 30 and 0 gives -3, -30 and
// 0, which add up to -3 - 30/60 = -3.5. Parts already negative stay as they are, so leaving the
// letter again adds no second sign.
void ListDist::dejarLetraConcurso() {
    QString g = Text13->text(), m = Text14->text(), sg = Text15->text();
    signoOeste(Text17->text(), g, m, sg);
    Text13->setText(g);
    Text14->setText(m);
    Text15->setText(sg);
}

// The signs must be in the boxes before puntoADecimales, which reads the boxes and not these
// strings. A missing part is therefore refused as soon as the letter is left.
void ListDist::dejarLetraPunto() {
    QString g = Text21->text(), m = Text22->text(), sg = Text23->text();
    signoOeste(Text25->text(), g, m, sg);
    Text21->setText(g);
    Text22->setText(m);
    Text23->setText(sg);
    puntoADecimales();
}

// etiqueta goes into the sentence as it comes. An empty box counts as no number, so zero seconds
// must be typed as 0.
std::optional<double> ListDist::numero(QLineEdit* caja, const QString& etiqueta) {
    const std::optional<double> v = numeroCaja(caja->text());
    if (!v) {
        s.services.dialogs->aviso(u"El valor de "_s + etiqueta + u" no es un número"_s);
        caja->setFocus();
    }
    return v;
}

// Expects degrees, minutes and seconds of the latitude, then those of the longitude. The index
// names a refused box: 4 gives 4 % 3 = 1, Minutos, and is not below 3, so the notice speaks of
// Minutos de la Abscisa. After a refusal v holds only the parts read before it.
bool ListDist::grados(const std::array<QLineEdit*, 6>& cajas, std::array<double, 6>& v) {
    static const char16_t* const que[] = {u"Grados", u"Minutos", u"Segundos"};
    for (size_t i = 0; i < cajas.size(); ++i) {
        const std::optional<double> n =
            numero(cajas[i], parte(QString::fromUtf16(que[i % 3]), i < 3));
        if (!n) {
            return false;
        }
        v[i] = *n;
    }
    return true;
}

// All six parts are read before either decimal box is written, so a refusal leaves both as they
// were. The results go into the boxes because Command2_Click and listar take the point from there.
bool ListDist::puntoADecimales() {
    std::array<double, 6> v{};
    if (!grados({Text18, Text19, Text20, Text21, Text22, Text23}, v)) {
        return false;
    }
    Text6->setText(coords::DmsADecimal(v[0], v[1], v[2], Text24->text()));
    Text7->setText(vb::CStr(coords::DmsADecimalE(v[3], v[4], v[5], Text25->text())));
    return true;
}

// calcular runs before anything of the earlier list is touched: if it throws, the old rows and the
// old release point still belong together for the print.
void ListDist::listar(const Peticion& p) {
    Resultado r = calcular(s.dbPal, p);
    // The point as the boxes of its mode held it for this run, for the print.
    SueltaImpresa suelta;
    suelta.utm = p.trabajo == Trabajo::Utm;
    suelta.nombre = (p.concurso ? Text2 : Text9)->text();
    suelta.ordenada = (p.concurso ? Text3 : Text6)->text();
    suelta.abcisa = (p.concurso ? Text4 : Text7)->text();
    suelta.huso = (p.concurso ? Text5 : Text8)->text();
    // A club without members lists none: no other club's rows stay to be printed.
    ListView1->clearRows();
    // The rows are moved out, so r.filas is not to be used from here on; r.otrosHusos still holds
    // its count.
    filas_ = std::move(r.filas);
    suelta_ = suelta;
    QList<ui::ListView::NewRow> filas;
    for (const Fila& f : filas_) {
        filas.append({f.clave, f.columnas});
    }
    ListView1->addRows(filas);
    // An empty result disables the print again after an earlier list had enabled it.
    Command3->setEnabled(!filas_.empty());
    if (!filas_.empty()) {
        ListView1->setFocus();
    }
    // Said once the list is filled: the distances are shown all the same, and the notice counts
    // the lofts whose zone differs.
    if (r.otrosHusos > 0) {
        s.services.dialogs->aviso(
            u"Palomares en otro huso que el de la suelta: %1. Se han medido como si fueran "
            u"del mismo huso."_s.arg(r.otrosHusos));
    }
}

// Builds the request for calcular. A refused box returns before listar, so the earlier list and
// its print stay as they were.
void ListDist::Command2_Click() {
    if (!Option1->isChecked() && !Option2->isChecked()) {
        return;
    }
    const Trabajo t = trabajo();
    Peticion p;
    p.calculo = Calculo::Calcular;
    p.trabajo = t;
    p.concurso = Option1->isChecked();
    p.combo = Combo1->currentText();
    // A race outside UTM working reads no boxes here and goes on with the option, the combo and
    // the working; the other combinations take the point from the decimal boxes.
    if (t == Trabajo::Utm || !p.concurso) {
        // Outside UTM working the typed degrees are converted again, as they may have changed
        // since the letter was left.
        if (t != Trabajo::Utm && !puntoADecimales()) {
            return;
        }
        QLineEdit* y = p.concurso ? Text3 : Text6;
        QLineEdit* x = p.concurso ? Text4 : Text7;
        const std::optional<double> ordenada = numero(y, u"Ordenada"_s);
        if (!ordenada) {
            return;
        }
        const std::optional<double> abcisa = numero(x, u"Abscisa"_s);
        if (!abcisa) {
            return;
        }
        p.ordenada = *ordenada;
        p.abcisa = *abcisa;
        p.husoSuelta = (p.concurso ? Text5 : Text8)->text().trimmed();
        // For display only: the request already holds the UTM values, and the degree boxes are
        // disabled in this mode.
        if (t == Trabajo::Utm && !p.concurso) {
            const CajasGms g = cajasDe(coords::UtmAGeograficas(p.ordenada, p.abcisa));
            Text18->setText(g.latG);
            Text19->setText(g.latM);
            Text20->setText(g.latS);
            Text24->setText(g.latNS);
            Text21->setText(g.lonG);
            Text22->setText(g.lonM);
            Text23->setText(g.lonS);
            Text25->setText(g.lonEW);
        }
    }
    listar(p);
}

// The option picks the source of the point and the working does not: a race is read from its
// degree boxes, a typed point from Text6 and Text7. A refused box returns before listar, as in
// Command2_Click.
void ListDist::Command4_Click() {
    if (!Option1->isChecked() && !Option2->isChecked()) {
        return;
    }
    const Trabajo t = trabajo();
    Peticion p;
    p.calculo = Calculo::Segundo;
    p.trabajo = t;
    p.concurso = Option1->isChecked();
    p.combo = Combo1->currentText();
    if (p.concurso) {
        std::array<double, 6> v{};
        if (!grados({Text10, Text11, Text12, Text13, Text14, Text15}, v)) {
            return;
        }
        // Minutes are sixtieths and seconds 3600ths of a degree: 40, 30 and 36 give 40 + 0.5 +
        // 0.01 = 40.51. The sum is right for a negative angle only when its minutes and seconds
        // carry the sign as well.
        p.latitud = v[0] + v[1] / 60 + v[2] / 3600;
        p.longitud = v[3] + v[4] / 60 + v[5] / 3600;
    } else {
        // Both boxes are read as they stand, with no conversion from the degree boxes first.
        const std::optional<double> ordenada = numero(Text6, u"Ordenada"_s);
        if (!ordenada) {
            return;
        }
        const std::optional<double> abcisa = numero(Text7, u"Abscisa"_s);
        if (!abcisa) {
            return;
        }
        p.ordenada = *ordenada;
        p.abcisa = *abcisa;
        p.husoSuelta = Text8->text().trimmed();
    }
    listar(p);
}

// Prints what listar kept and not what the boxes hold now, so the rows and the release point in
// the report come from the same calculation.
void ListDist::ImprimirDistancias() {
    if (filas_.empty()) {
        return;
    }
    impresion::Informe informe = impresion::informeListado(s.CodRegion, u"distsocio.rpt"_s);
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) {
            escribirDistancias(dbInforme, suelta_, filas_);
            ListView1->selectLastRow();
        },
        *presentador);
}

} // namespace distancias
