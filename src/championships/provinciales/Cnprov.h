#pragma once

#include "championships/provinciales/Provinciales.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace campeonatos {

// The provincial champions of the national championships: the user picks a
// championship in the list (a double click or Enter), the window computes it
// again from the working season into Campna.mdb and lists the first member
// or pigeon of each zone. The three year boxes name the seasons of the
// prestige championships. No menu opens it.
class Cnprov : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnprov;
    explicit Cnprov(ProgramState& state, QWidget* parent = nullptr);

    // Computes the list's entry at `indice` and lists its champions; with no
    // entry chosen nothing happens. A failure is shown once, nothing listed.
    void ejecutar(int indice);
    // "&Imprimir": the champions' detail of the entry listed last, one row
    // per counted race, then the first champion selected; nothing while the
    // list is empty.
    void imprimir();

    int nlist() const { return nlist_; }
    QListWidget* lista() const { return List1; }
    ui::ListView* campeones() const { return ListView1; }
    QLineEdit* ano(int i) const; // Text2, Text3, Text4 for 0, 1, 2
    QPushButton* botonImprimir() const { return Command1; }
    QProgressBar* progreso() const { return ProgressBar1; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Fills the list of champions for `c` with its columns and place.
    void listar(Provincial c);
    // The champions' list at `left` twips, `width` wide, under the entries.
    void colocarCampeones(int left, int width);
    // The members' names give up the room wide headings take from the
    // figures, so the last column stays in view.
    void ajustarNombres();
    // The prestige entry's years, each a four-digit year of a season with
    // its database and none twice; the first that is not is said and
    // refused (empty).
    QStringList anosPrestigio(Provincial c);

    ProgramState& s;
    int nlist_ = 0;
    int arribaCampeones_ = 0; // pixels: below the list of entries
    QListWidget* List1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

} // namespace campeonatos
