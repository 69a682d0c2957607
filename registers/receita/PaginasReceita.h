#pragma once
// What the program knows of the tax office's public CPF and CNPJ query
// pages, in one place so that it can follow the site: where the captcha
// image and the query lie beside the page's address, the form's field names,
// and how each result is found in the answer page.
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One result in the answer: the text that follows a caption.
struct TCampoResposta {
    QString nome;     // the client's name for it
    QString rotulo;   // the caption in the page, compared without case
    int deslocamento = 0;  // texts skipped after the caption
    int pecas = 1;         // texts joined by a blank
    bool lista = false;    // every text up to the next caption, one per line
};

struct TPaginaReceita {
    QString caminhoCaptcha;   // beside the page's address
    QString caminhoConsulta;  // where the form is posted
    QString campoDocumento, campoNascimento, campoCaptcha;
    std::vector<std::pair<QString, QString>> camposFixos;  // sent as they are
    QString codificacao;      // of the form and of an answer that names none
    std::vector<TCampoResposta> campos;
    QString campoSucesso;     // the result that only an answered query carries
    QStringList textosRecusa; // a text holding one of them is the page's refusal, shown as it is
};

namespace PaginasReceita {
const TPaginaReceita& CPF();
const TPaginaReceita& CNPJ();

// The visible texts of an HTML page in order: tags dropped, entities
// decoded, blanks joined, empty texts left out.
QStringList TextosPagina(const QString& p_Html);
// Each result of the page found in the texts (absent when its caption is).
QHash<QString, QString> LeResposta(const TPaginaReceita& p_Pagina, const QStringList& p_Textos);
// The refusal the page shows, or empty.
QString TextoRecusa(const TPaginaReceita& p_Pagina, const QStringList& p_Textos);
}  // namespace PaginasReceita
