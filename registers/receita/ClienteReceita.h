#pragma once
// The session with one of the tax office's query pages: the captcha image
// and the query that follows it share the page's cookies. Requests go
// through the office's proxy when one is set and wait at most the time of
// DUXOR_BANCO.INI, [RECEITA] TEMPO_LIMITE (seconds).
#include "registers/receita/PaginasReceita.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QString>

#include <utility>
#include <vector>

class TClienteReceita {
public:
    static constexpr int TEMPO_LIMITE_PADRAO = 30;
    static int TempoLimiteSegundos();

    explicit TClienteReceita(const TPaginaReceita& p_Pagina);

    QString URL;  // the query page's address

    // False with Erro set when no image came.
    bool ObtemCaptcha(QByteArray& p_Imagem);
    // Posts the form (document, birth date when the page asks it, captcha);
    // true when the answer carries the results, which Resultado then gives.
    bool Consulta(const QString& p_Documento, const QString& p_Nascimento, const QString& p_Captcha);
    QString Resultado(const QString& p_Nome) const { return m_Resultados.value(p_Nome); }
    QString Erro;

private:
    bool EnderecoValido();
    QNetworkRequest Pedido(const QString& p_Caminho) const;
    bool Responde(const struct TRespostaHttp& p_Resposta);

    const TPaginaReceita& m_Pagina;
    QNetworkAccessManager m_Rede;
    QHash<QString, QString> m_Resultados;
};
