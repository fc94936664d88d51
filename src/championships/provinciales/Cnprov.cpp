/*
 * Runs the provincial championships picked from a list and shows and prints their champions. A
 * double click or Enter on List1 leads to ejecutar(), which checks the entry, computes it with the
 * work database dbCampna and has listar() read the champions back from there into ListView1. The
 * prestige entries first take their seasons from the year boxes, checked by anosPrestigio().
 * nlist_ remembers the entry behind the rows on show, and imprimir() relies on it to choose the
 * report.
 */
#include "championships/provinciales/Cnprov.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/SinFilas.h"
#include "championships/comun/VentanaCampeonato.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

using C = ui::ListColumn;

// Positions and sizes are given in twips, relative to the widget's parent, and turned into pixels
// here. Code that works on geometry() afterwards is already in pixels and must not convert again.
void colocar(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                   ui::twipsToPixels(height));
}

QFrame* raya(QWidget* parent, int top) {
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    // The frame is 30 high and starts 15 above the position asked for, so the line is centred on
    // it: 480 gives 465 to 495.
    colocar(l, 0, top - 15, 9480, 30);
    return l;
}

// The champions' columns of each entry: licence, name, club, zone and the
// entry's figures.
QList<C> columnas(Provincial c) {
    // The order must match the rows listar() builds: licence, name, club, zone, then the entry's
    // values. After the zone that means two values for Puntos, five for Seguridad and three for
    // Anilla.
    QList<C> l = {
        {u"Licen"_s, 700.1576}, {u"Nombre"_s, 3000.1893}, {u"Club"_s, 1940.0317, Qt::AlignCenter}};
    const EntradaProvincial& e = entradaProvincial(c);
    switch (e.vista) {
    case VistaProvincial::Puntos:
        l << C{u"Zona"_s, 500.0316, Qt::AlignCenter} << C{u"Puntos"_s, 500.0316, Qt::AlignRight}
          << C{u"Coef"_s, 950.1733, Qt::AlignRight};
        break;
    case VistaProvincial::Seguridad:
        l << C{u"Zona"_s, 300.0316, Qt::AlignCenter} << C{u"Clasif"_s, 400.0316, Qt::AlignRight}
          << C{u"%"_s, 950.1733, Qt::AlignCenter} << C{u"Vuelos"_s, 300.0316, Qt::AlignCenter}
          << C{u"Coef"_s, 1000.0631, Qt::AlignRight} << C{u"Env"_s, 500.0631, Qt::AlignRight};
        break;
    case VistaProvincial::Anilla:
        // The ace pigeons centre their points, the prestige ones align them right.
        l << C{u"Zona"_s, 500.0316, Qt::AlignCenter} << C{u"Anilla"_s, 1000.0316, Qt::AlignRight}
          << C{u"Puntos"_s, 500.0316,
               c == Provincial::AsFondo || c == Provincial::AsGranFondo ? Qt::AlignCenter
                                                                        : Qt::AlignRight}
          << C{u"Coef"_s, 950.1733, Qt::AlignRight};
        break;
    }
    return l;
}

// A range test on the enum, so the prestige entries have to stay together there, with these two as
// first and last.
bool esPrestigio(Provincial c) {
    return c >= Provincial::Prestigio2Fondo && c <= Provincial::Prestigio3GFondo;
}

} // namespace

// The order of the steps matters: the entries' list is measured before the champions' list is
// placed, since that one starts below it, and the columns are set before ajustarNombres() adds up
// their widths.
Cnprov::Cnprov(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Campeones ProvincialesNacional"_s);

    auto* Label1 = ui::label(this, u"CAMPEONES PROVINCIALES PARA LOS NACIONALES"_s, u"Label1"_s);
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    Label1->setAlignment(Qt::AlignCenter);
    colocar(Label1, 45, 120, 9165, 300);
    raya(this, 480)->setObjectName(u"Line2"_s);
    raya(this, 5760)->setObjectName(u"Line1"_s);

    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    for (const EntradaProvincial& e : entradasProvinciales()) {
        List1->addItem(e.texto);
    }
    colocar(List1, 2520, 600, 3015, 2400);
    {
        // Every entry whole and in view whatever the font: the list grows
        // leftwards and down to its texts, the champions' list below it.
        const QRect r = List1->geometry();
        const int marco = 2 * List1->frameWidth();
        const int ancho = std::max(r.width(), List1->sizeHintForColumn(0) + marco + 4);
        const int alto = std::max(r.height(), List1->sizeHintForRow(0) * List1->count() + marco);
        // The right edge stays where it was, so the list cannot run into the years' frame beside
        // it. With x 168, width 201 and texts that need 240, x becomes 129 and the edge is still
        // at 369.
        List1->setGeometry(r.x() + r.width() - ancho, r.y(), ancho, alto);
        // Kept in pixels for colocarCampeones(). When the list did not have to grow, this is 600 +
        // 2400 + 60 = 3060 twips.
        arribaCampeones_ = std::max(ui::twipsToPixels(3000), r.y() + alto + ui::twipsToPixels(60));
    }

    auto* Frame2 = ui::groupBox(this, u"A\u00f1os para los Prestigios"_s, u"Frame2"_s);
    colocar(Frame2, 5760, 1440, 3540, 975);
    Text2 = ui::lineEdit(Frame2, u"Text2"_s, 4);
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 4);
    Text4 = ui::lineEdit(Frame2, u"Text4"_s, 4);
    // Each season's place over its box, whatever the font.
    const std::tuple<const char16_t*, const char16_t*, QLineEdit*, int> anos[] = {
        {u"Label2", u"1\u00ba", Text2, 360},
        {u"Label3", u"2\u00ba", Text3, 1320},
        {u"Label4", u"3\u00ba", Text4, 2280}};
    for (const auto& [nombre, lugar, caja, izquierda] : anos) {
        QLabel* l = ui::label(Frame2, QString::fromUtf16(lugar), QString::fromUtf16(nombre));
        l->setAlignment(Qt::AlignCenter);
        colocar(l, izquierda, 360, 855, 255);
        colocar(caja, izquierda, 600, 855, 285);
    }

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns(columnas(Provincial::Fondo));
    colocarCampeones(720, 7695);
    ajustarNombres();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    colocar(ProgressBar1, 840, 4440, 7335, 255);
    ProgressBar1->hide();

    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    Command1 = ui::button(this, u"&Imprimir"_s, u"Command1"_s);
    colocar(Command2, 1320, 6000, 1335, 495);
    colocar(Command1, 4920, 6000, 1335, 495);

    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, List1);
    setTabOrder(List1, Command2);
    setTabOrder(Command2, ListView1);
    setTabOrder(ListView1, Command1);

    // The clock service gives the date when there is one, else the system does. In 2021 the boxes
    // propose 2021, 2020 and 2019, which can be typed over.
    const int ano =
        s.services.clock ? s.services.clock->today().year() : QDate::currentDate().year();
    Text2->setText(QString::number(ano));
    Text3->setText(QString::number(ano - 1));
    Text4->setText(QString::number(ano - 2));

    // The guard stands around the whole run, as ejecutar() and the methods it calls catch nothing
    // themselves.
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this] { ui::guard(s.services.dialogs, [this] { ejecutar(List1->currentRow()); }); });
    List1->installEventFilter(this);
    ui::onClicked(Command1, s.services.dialogs, [this] { imprimir(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { close(); });

    move(ui::twipsToPixels(500), ui::twipsToPixels(100));
    setFixedSize(ui::twipsToPixels(9500), ui::twipsToPixels(7000));
    ui::FormBehaviour::install(this);
    Text2->setFocus();
}

// Any index other than 0 or 1 gives the third box, so callers keep to 0 to 2.
QLineEdit* Cnprov::ano(int i) const {
    return i == 0 ? Text2 : i == 1 ? Text3 : Text4;
}

bool Cnprov::eventFilter(QObject* o, QEvent* e) {
    // Enter on the list runs the entry as a double click does.
    if (o == List1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            return ui::guardEvent(s.services.dialogs, e, [this] {
                ejecutar(List1->currentRow());
                // Marks the key as used, so that Enter does not go on to the dialog, where it
                // could press a button.
                return true;
            });
        }
    }
    return QDialog::eventFilter(o, e);
}

// The checks that can refuse the run come first, before nlist_ and the list are touched: after a
// missing work database or a wrong year the earlier champions stay on show and can still be
// printed as what they are.
void Cnprov::ejecutar(int indice) {
    // The current row is -1 when nothing is selected.
    if (indice < 0 || indice >= entradasProvinciales().size()) {
        return;
    }
    // The row number is taken as the enum value, so entradasProvinciales() must list its entries
    // in the order of Provincial.
    const auto c = static_cast<Provincial>(indice);
    // Opened without a championship menu, the window opens the work database
    // itself; without it nothing is computed.
    if (!s.campeonato.dbCampna.isOpen() && !abrirCampna(s)) {
        s.services.dialogs->aviso(u"La Base de Datos Campna.mdb,No Existe"_s);
        return;
    }
    QStringList anos;
    if (esPrestigio(c)) {
        anos = anosPrestigio(c);
        if (anos.isEmpty()) {
            return;
        }
    }
    // Set just before the rows are cleared, so that the entry and the rows listed always change
    // together.
    nlist_ = indice;
    // Nothing listed stays from an earlier entry, whatever happens below.
    ListView1->clearRows();
    // Stays off if the computation throws; listar() turns it on again once there are rows.
    Command1->setEnabled(false);
    if (esPrestigio(c)) {
        // Each season read-only from its own database, the working one kept.
        std::vector<db::Database> bases = abrirTemporadas(s, anos);
        calcularPrestigioProvincial(temporadasPrestigio(anos, bases), s.dbPal,
                                    s.campeonato.dbCampna, c, anoCampeonato(s));
    } else {
        calcularProvincial(s.dbPal, s.campeonato.dbCampna, c, anoCampeonato(s));
    }
    listar(c);
    // An empty result is explained: for a prestige with the seasons asked for, for the other
    // entries with a reason drawn from the working season's data.
    if (ListView1->rowCount() == 0) {
        avisarSinFilas(*s.services.dialogs,
                       esPrestigio(c)
                           ? u"ninguna anilla ha puntuado en los años "_s + listaAnos(anos)
                           : motivoSinFilas(s.dbPal, leerDatosTemporada(s.dbPal), u"N"_s));
    }
}

// Expects the computation of c to be done, since the champions are read from the work database.
// Columns and place are set before ajustarNombres(), which needs both to know the room left.
void Cnprov::listar(Provincial c) {
    ListView1->setVisible(true);
    ListView1->setColumns(columnas(c));
    const EntradaProvincial& e = entradaProvincial(c);
    // The speed and middle distance keep the list where it stands.
    if (c != Provincial::VelocidadMFondo) {
        switch (e.vista) {
        case VistaProvincial::Puntos:
            colocarCampeones(720, 7695);
            break;
        case VistaProvincial::Seguridad:
            colocarCampeones(120, 9200);
            break;
        case VistaProvincial::Anilla:
            colocarCampeones(320, 8700);
            break;
        }
    }
    ajustarNombres();
    QList<ui::ListView::NewRow> filas;
    for (const CampeonZona& f :
         campeonesZona(s.dbPal, s.campeonato.dbCampna, c, anoCampeonato(s))) {
        filas.append({f.licencia, QStringList{f.licencia, f.nombre, f.club, f.zona} + f.valores});
    }
    ListView1->addRows(filas);
    // After a run without champions there is nothing to print and the button stays off.
    Command1->setEnabled(ListView1->rowCount() > 0);
    ListView1->setFocus();
}

void Cnprov::colocarCampeones(int left, int width) {
    // Down to the line over the buttons at the most.
    const int alto = std::min(ui::twipsToPixels(2175), ui::twipsToPixels(5700) - arribaCampeones_);
    ListView1->setGeometry(ui::twipsToPixels(left), arribaCampeones_, ui::twipsToPixels(width),
                           alto);
}

// Takes any lack of width from the name column, so the figures at the right stay in view without
// scrolling sideways. The vertical bar's width is set aside even when no bar shows.
void Cnprov::ajustarNombres() {
    int sobra = ListView1->width() - 2 * ListView1->frameWidth() -
                ListView1->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < ListView1->columnCount(); ++i) {
        sobra -= ListView1->columnWidth(i);
    }
    if (sobra < 0) {
        // The shortfall is negative, so adding it narrows the column: with 500 pixels of room and
        // columns adding up to 530, a name column of 200 becomes 170. It never goes under 1500
        // twips, even if the columns then do not fit. Spare room is not handed out.
        ListView1->setColumnWidth(
            1, std::max(ui::twipsToPixels(1500), ListView1->columnWidth(1) + sobra));
    }
}

// Gives the seasons in the order of the boxes, or an empty list as soon as one is refused, after
// telling why; the caller takes empty as "do not run". For a prestige of two seasons the third box
// is not looked at.
QStringList Cnprov::anosPrestigio(Provincial c) {
    const int n = c == Provincial::Prestigio3Fondo || c == Provincial::Prestigio3GFondo ? 3 : 2;
    QStringList anos;
    for (int i = 0; i < n; ++i) {
        const QString a = ano(i)->text().trimmed();
        // An empty box fails here too, as its size is not 4.
        bool cifras = a.size() == 4;
        for (const QChar ch : a) {
            cifras = cifras && ch.isDigit();
        }
        QString aviso;
        if (!cifras) {
            // The tests go from the form of the text to the database, so the number conversion and
            // the last two digits are used only on a year of four digits: 2021 is looked for and,
            // if missing, named as Pal21.
            aviso = u"El a\u00f1o \""_s + a + u"\" no es un a\u00f1o de cuatro cifras"_s;
        } else if (anos.contains(a)) {
            // One season twice would count its prizes twice.
            aviso = u"El a\u00f1o "_s + a + u" est\u00e1 escrito dos veces"_s;
        } else if (rutaTemporada(s, a.toInt()).isEmpty()) {
            aviso = u"La Base de Datos Pal"_s + a.right(2) + u".mdb,No Existe"_s;
        }
        if (!aviso.isEmpty()) {
            s.services.dialogs->aviso(aviso);
            // Leaves the cursor in the box that has to be corrected.
            ano(i)->setFocus();
            return {};
        }
        anos << a;
    }
    return anos;
}

void Cnprov::imprimir() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    // nlist_ is valid here because rows are listed only after ejecutar() has set it.
    const auto c = static_cast<Provincial>(nlist_);
    const DatosImpresion datos{db::textOrEmpty(s.rsConfig, u"confano"_s),
                               db::textOrEmpty(s.rsConfig, u"confnosist"_s),
                               {Text2->text(), Text3->text(), Text4->text()}};
    ProgressBar1->setMaximum(ListView1->rowCount() + 1);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    const QList<FilaInforme> filas =
        filasImpresionProvincial(s.dbPal, s.campeonato.dbCampna, c, ListView1->rowTexts(), datos);
    ProgressBar1->setValue(ListView1->rowCount());
    ListView1->selectRow(ListView1->row(0));
    // Hidden before the report is presented, as the bar only covers the preparation of the rows.
    ProgressBar1->hide();
    imprimirNacional(s, impresionProvincial(c).plantilla, report::Folder::Root, filas,
                     *impresion::PresentadorVentana(s, this));
}

} // namespace campeonatos
