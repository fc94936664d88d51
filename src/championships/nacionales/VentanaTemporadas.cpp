/*
 * Adds a row of year boxes to the championship window and runs the calculation over the seasons
 * typed in them. ponerTemporadas() builds the row and proposes years; aceptar() reads them, checks
 * that every season exists, opens the databases and passes them to the derived window's
 * calcularTemporadas(). The outcome goes back through the hooks calculado() and faltaAno(), and
 * the inherited calcularYListar() drives the run. filtrar() adds the keyboard behaviour of the
 * boxes and the list. The flag conNombre_ carries, from the key or button to textoDetalle(),
 * whether the detail title includes the name.
 */
#include "championships/nacionales/VentanaTemporadas.h"

#include "championships/comun/Contexto.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// The type is tested first because the cast is valid only for a key event.
bool esEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) {
        return false;
    }
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

// A null date gives an empty cell; 4 May 2013 gives "04/05/13".
QString fechaDetalle(const QVariant& v) {
    return v.isNull() ? QString() : vb::Format(v.toDate(), u"dd/mm/yy"_s);
}

// Creates none of the year controls. ponerTemporadas() has to run before caption(), aceptar() or
// anoEnfocado(), which use them unchecked.
VentanaTemporadas::VentanaTemporadas(ProgramState& state, FormaCampeonato forma, FormaTemporadas t,
                                     QWidget* parent)
    : VentanaCampeonato(state, std::move(forma), parent), temporadas(t.temporadas),
      formaTemporadas_(std::move(t)) {}

// Needs the window's vertical layout to exist already, since the row is inserted into it at index
// 1.
void VentanaTemporadas::ponerTemporadas() {
    const FormaTemporadas& f = formaTemporadas_;
    Frame4 = ui::groupBox(this, u"A\u00f1os"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    const QStringList ordinales = {u"1\u00ba"_s, u"2\u00ba"_s, u"3\u00ba"_s};
    for (int i = 0; i < temporadas; ++i) {
        // The object names follow the number of seasons: two give Label5 and Label6 with Text3 and
        // Text4, three add Label7 and Text5. That is why the caption label below is Label7 with
        // two seasons and Label8 with three.
        h4->addWidget(ui::label(Frame4, ordinales[i] + (temporadas == 3 ? u":"_s : QString()),
                                u"Label%1"_s.arg(5 + i)));
        QLineEdit* caja = ui::lineEdit(Frame4, u"Text%1"_s.arg(3 + i), 4);
        ui::limitTo(caja, 4);
        caja->installEventFilter(this);
        h4->addWidget(caja);
        anos_.append(caja);
    }
    Command11 = ui::button(Frame4, u"Aceptar"_s, u"Command11"_s);
    h4->addWidget(Command11);
    ui::onClicked(Command11, s.services.dialogs, [this] { aceptar(); });
    // Created even with two seasons, where it starts empty and hidden, because caption() reads its
    // text.
    LabelAnos = ui::label(this, temporadas == 3 ? u"A\u00f1os :"_s : QString(),
                          temporadas == 3 ? u"Label8"_s : u"Label7"_s);
    LabelAnos->setVisible(temporadas == 3);
    marcoAvance_ = ui::groupBox(this, f.tituloAvance, f.nombreAvance);
    auto* h5 = new QHBoxLayout(marcoAvance_);
    barra_ = new QProgressBar(marcoAvance_);
    barra_->setObjectName(u"ProgressBar1"_s);
    barra_->setVisible(f.nombraTemporada);
    h5->addWidget(barra_);
    if (!f.espera.isEmpty()) {
        h5->addWidget(ui::label(marcoAvance_, f.espera, f.nombreEspera));
    }
    marcoAvance_->hide();
    auto* fila = new QHBoxLayout;
    fila->addWidget(Frame4);
    fila->addWidget(LabelAnos);
    fila->addWidget(marcoAvance_, 1);
    fila->addStretch();
    qobject_cast<QVBoxLayout*>(layout())->insertLayout(1, fila);

    // "D&etalles" titles the frame with the member's name as well.
    if (auto* detalles = findChild<QPushButton*>(u"Command10"_s)) {
        // A button emits pressed before clicked, so the flag is already set when the click is
        // handled.
        connect(detalles, &QPushButton::pressed, this, [this] { conNombre_ = true; });
    }

    // The seasons proposed: the working one and those before it.
    anos_[0]->setText(db::textOrEmpty(s.rsConfig, u"confano"_s));
    // With 2016 as the championship year, the second and third boxes get 2015 and 2014. Otherwise
    // they stay empty for the user or for anoEnfocado().
    if (f.proponerTodas) {
        for (int i = 1; i < temporadas; ++i) {
            anos_[i]->setText(QString::number(anoCampeonato(s) - i));
        }
    }
    // Enter in a box moves along this same chain, so repeated Enter walks the years and ends on
    // Aceptar.
    for (int i = 1; i < temporadas; ++i) {
        setTabOrder(anos_[i - 1], anos_[i]);
    }
    setTabOrder(anos_.last(), Command11);
}

QString VentanaTemporadas::caption() const {
    return LabelAnos->text();
}

// With three seasons the typed years stay and the focus goes to the second one; the frame is shown
// again because aceptar() may have hidden it. With two, both boxes are emptied.
void VentanaTemporadas::faltaAno() {
    s.services.dialogs->message(temporadas == 3 ? u"FALTA ALGUN A\u00d1O ANTERIOR"_s
                                                : u"FALTA El A\u00d1O ANTERIOR"_s,
                                ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
    if (temporadas == 3) {
        Frame4->show();
        LabelAnos->setText(u"A\u00f1os : "_s);
        anos_[1]->setFocus();
    } else {
        for (QLineEdit* t : anos_) {
            t->clear();
        }
        anos_[0]->setFocus();
    }
}

// Returns true only after a completed run. If anosEscritos() gives no years it leaves at once,
// with the window unchanged.
bool VentanaTemporadas::aceptar() {
    const FormaTemporadas& f = formaTemporadas_;
    const std::optional<QStringList> escritos = anosEscritos(anos_);
    if (!escritos) {
        return false;
    }
    const QStringList& anos = *escritos;
    // Set before the run, so caption() already names these seasons when the list is made.
    LabelAnos->setText(captionPrestigio(anos));
    LabelAnos->show();
    if (f.ocultarAlLeer) {
        if (temporadas == 3) {
            Frame4->hide();
        }
        // Painted at once, because the work that follows holds up the event loop.
        repaint();
    }
    // Once something is missing, the remaining seasons are not looked up.
    bool faltan = !puedeCalcular();
    for (const QString& a : anos) {
        faltan = faltan || !hayTemporada(s, a);
    }
    ResultadoPrestigio res;
    // The missing-season case is also answered inside the run, so that calcularYListar() learns
    // through false that there is nothing to list.
    const bool hecho = calcularYListar([&] {
        if (faltan) {
            faltaAno();
            return false;
        }
        if (temporadas == 3 || f.ocultarAlLeer) {
            Frame4->hide();
        }
        const auto titulo = [&](int temporada) {
            if (f.nombraTemporada) {
                marcoAvance_->setTitle(u"A\u00f1o : "_s + anos.value(temporada));
            }
        };
        if (!f.nombraTemporada) {
            marcoAvance_->setTitle(QString());
        }
        titulo(0);
        marcoAvance_->show();
        repaint();
        try {
            // Kept in a local so that the open databases outlast the calculation that reads them.
            std::vector<db::Database> bases = abrirTemporadas(s, anos);
            res = calcularTemporadas(temporadasPrestigio(anos, bases),
                                     avanceTemporadas(barra_, titulo));
            // Left ready before the listing, which may turn out to have no rows to show.
            sinFilasPorque(motivoSinAnillas(res, anos));
        } catch (const db::Error&) {
            // The years come back on screen before the error travels on to calcularYListar().
            marcoAvance_->hide();
            Frame4->show();
            throw;
        }
        calculado(anos, res);
        Frame4->hide();
        marcoAvance_->hide();
        return true;
    });
    if (!hecho) {
        return false;
    }
    // Given only after the run has finished, so the notice does not interrupt it.
    avisarSinReferencia(res.sinReferencia);
    return true;
}

// Selecting waits for the next pass of the event loop; done at once, the mouse click that gave the
// focus would place the cursor and drop the selection. The box is the timer's context, so nothing
// runs if it has been destroyed.
void VentanaTemporadas::anoEnfocado(int i) {
    QTimer::singleShot(0, anos_[i], [b = anos_[i]] { b->selectAll(); });
}

// An object that is not a line edit casts to null, which is not in anos_, and gives -1. For a year
// box only Enter is consumed; the box handles the rest itself.
bool VentanaTemporadas::filtrar(QObject* o, QEvent* e) {
    const int i = anos_.indexOf(qobject_cast<QLineEdit*>(o));
    if (i >= 0) {
        if (esEnter(e)) {
            focusNextChild();
            return true;
        }
        if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
            anoEnfocado(i);
        }
        return false;
    }
    if (o == lista() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (esEnter(e)) {
            focusNextChild(); // Enter moves on; a typed character opens the detail
            return true;
        }
        // A letter or digit opens the detail. Arrow keys carry no text and do not; Backspace
        // carries a non-printing character and opens it only with conRetroceso. Combinations with
        // Ctrl, such as Ctrl+C, go to the inherited filter.
        const QString t = k->text();
        const bool abre =
            !t.isEmpty() &&
            (t[0].isPrint() || (formaTemporadas_.conRetroceso && k->key() == Qt::Key_Backspace));
        if (abre && !(k->modifiers() & Qt::ControlModifier)) {
            // Drops a flag left by pressing the button and releasing it elsewhere, so with two
            // seasons a key opens the detail without the name.
            if (formaTemporadas_.teclaSinNombre) {
                conNombre_ = temporadas == 3;
            }
            abrirDetalle();
            return true;
        }
    }
    return VentanaCampeonato::filtrar(o, e);
}

// Reading the title uses up the flag, so the name is asked for anew each time; three seasons show
// it regardless. Cells "ES", "123" and "ANA" from columnaPais on give "ES 123   ANA" with the name
// and "ES   123" without. A column beyond the row's end reads as empty.
QString VentanaTemporadas::textoDetalle(const QStringList& c) const {
    const bool nombre = conNombre_ || temporadas == 3;
    const_cast<VentanaTemporadas*>(this)->conNombre_ = false;
    const int pais = formaTemporadas_.columnaPais;
    if (nombre) {
        return c.value(pais) + u' ' + c.value(pais + 1) + u"   "_s + c.value(pais + 2);
    }
    return c.value(pais) + u"   "_s + c.value(pais + 1);
}

} // namespace campeonatos
