#include "venue/publicacion/SubidaPagina.h"

using namespace Qt::StringLiterals;
using net::EstadoFtp;

namespace publicacion {

QString AgregarLineaEstadoTexto(EstadoFtp estado, const QString& servidor,
                                const QString& respuesta) {
    switch (estado) {
    case EstadoFtp::Ninguno:
        return u" Nothing "_s;
    case EstadoFtp::Resolviendo:
        return u" Resolviendo Host "_s;
    case EstadoFtp::Resuelto:
        return u" Host Resuelto "_s;
    case EstadoFtp::Conectando:
        return u" ..Conectando a: "_s + servidor;
    case EstadoFtp::Conectado:
        return u".. Conectado a "_s + servidor;
    case EstadoFtp::Peticion:
        return u" Petición"_s;
    case EstadoFtp::PeticionEnviada:
        return u" ..enviando petición"_s;
    case EstadoFtp::RecibiendoRespuesta:
        return u" Recibiendo Respuesta "_s;
    case EstadoFtp::RespuestaRecibida:
        return u" Respuesta recibida "_s;
    case EstadoFtp::Desconectando:
        return u" ..Desconectando "_s;
    case EstadoFtp::Desconectado:
        return u" Estado : Desconectado"_s;
    case EstadoFtp::Error:
        return u" Error: "_s + respuesta;
    case EstadoFtp::Completado:
        return respuesta;
    }
    return u" Estado -> "_s + QString::number(static_cast<int>(estado));
}

Subida UploadFile(const QString& servidor, const QString& usuario, const QString& contrasena,
                  const QString& local, const QString& remoto,
                  const std::function<void(const QString&)>& AgregarLineaEstado) {
    const net::ResultadoFtp r =
        net::subirFtp({.servidor = servidor,
                       .usuario = usuario,
                       .contrasena = contrasena,
                       .local = local,
                       .remoto = remoto},
                      [&](EstadoFtp e, const QString& respuesta) {
                          if (AgregarLineaEstado) {
                              AgregarLineaEstado(AgregarLineaEstadoTexto(e, servidor, respuesta));
                          }
                      });
    return {r.correcto, r.correcto ? QString() : r.respuesta};
}

} // namespace publicacion
