#pragma once

// The Benzing clock maker's communication library, as the program calls it:
// five routines that each fill one fixed-width record (code page 1252) and a
// status. 0 means success with more to come; any other status ends a
// sequence; 149 from get_system_data means the port is not enabled.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vendor {

// Buffer lengths the program passes.
constexpr int kBenzingSistema = 200;    // the system record fills its first 116
constexpr int kBenzingEvaluacion = 106; // evaluation and pigeon-stock records
constexpr int kBenzingPuertoNoHabilitado = 149;

struct RespuestaBenzing {
    QByteArray registro; // exactly the buffer's length
    int estado = 0;
};

class BenzingLibrary {
public:
    virtual ~BenzingLibrary() = default;
    virtual RespuestaBenzing get_system_data(int puerto) = 0;
    virtual RespuestaBenzing get_evaluation_task(int puerto) = 0;
    virtual RespuestaBenzing get_evaluation_data(int puerto) = 0;
    virtual RespuestaBenzing get_pigeon_stock_task(int puerto) = 0;
    virtual RespuestaBenzing get_pigeon_stock(int puerto) = 0;
};

// What the library answers on a machine without a Benzing clock: every call
// finds the port not enabled, and the buffer stays blank.
class BenzingSinReloj final : public BenzingLibrary {
public:
    RespuestaBenzing get_system_data(int puerto) override;
    RespuestaBenzing get_evaluation_task(int puerto) override;
    RespuestaBenzing get_evaluation_data(int puerto) override;
    RespuestaBenzing get_pigeon_stock_task(int puerto) override;
    RespuestaBenzing get_pigeon_stock(int puerto) override;
};

// A clock described by a file, for tests and demonstrations. One line per
// answer, "kind|status|record" (the record's bytes as they stand, code page
// 1252, blank-padded to the buffer):
//   puerto|3|          the port the clock hangs on (other ports answer 149)
//   sistema|0|...      the system record
//   evaluacion|0|...   the evaluation records, in order
//   stock|0|...        the pigeon-stock records, in order
// Lines starting with "#" and empty lines are skipped. A task call starts its
// list again; a call past the end of a list answers a blank record with
// status 1.
class SimuladorBenzing final : public BenzingLibrary {
public:
    // False when the file cannot be read or a line is not of the form above.
    bool cargar(const QString& archivo, QString* error = nullptr);

    RespuestaBenzing get_system_data(int puerto) override;
    RespuestaBenzing get_evaluation_task(int puerto) override;
    RespuestaBenzing get_evaluation_data(int puerto) override;
    RespuestaBenzing get_pigeon_stock_task(int puerto) override;
    RespuestaBenzing get_pigeon_stock(int puerto) override;

    // The routines called, in order ("get_system_data 3").
    const QStringList& llamadas() const { return llamadas_; }

private:
    struct Linea {
        int estado = 0;
        QByteArray registro;
    };
    RespuestaBenzing siguiente(const QList<Linea>& lista, qsizetype& pos, int puerto);

    int puerto_ = 1;
    Linea sistema_;
    QList<Linea> evaluaciones_;
    QList<Linea> stock_;
    qsizetype enEvaluacion_ = 0;
    qsizetype enStock_ = 0;
    QStringList llamadas_;
};

} // namespace vendor
