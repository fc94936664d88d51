#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include <QDialog>
#include <QStringList>

class ProgramState;

namespace dbadmin {

// The maintenance window "Actualizacion Bases de Datos": lists the working
// season's database, its tables and a table's columns, renews the season
// from the template (SeasonRenewal) and carries a small division calculator.
// No menu opens it, and none of its buttons starts the renewal.
class Form1 : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Form1;
    explicit Form1(ProgramState& state, QWidget* parent = nullptr);

    // Tells whether the table of the database at the full path has the column.
    bool Comprobar_Campo(const QString& Ruta_bd, const QString& La_Tabla, const QString& El_campo);
    // Whether the saved copy DatabaseName under the program's Tabla folder has the table.
    bool TableExists(const QString& DatabaseName, const QString& TableName) const;
    // Lists the columns of the table chosen in List2 ("name size") with their type names.
    void MostrarCampos();
    // Renews every database of List1 from the template.
    void RenovarBaseDatos();
    // "Si" when the database at the path has a table CAMPTOS.
    void BuscarCamptos(const QString& path);

    const QStringList& tipom() const { return tipom_; }
    const QString& etabla() const { return etabla_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dividir();

    ProgramState& state_;
    QStringList tipom_;
    QString etabla_;
    QListWidget* list1_;
    QListWidget* list2_;
    QListWidget* list3_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QLineEdit* text4_;
    QPushButton* command3_;
    QLabel* label3_;
    QProgressBar* progress_;
};

} // namespace dbadmin
