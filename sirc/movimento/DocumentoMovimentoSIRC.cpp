/*
 * Builds one movement document in memory and then hands it out as bytes or saves it. The
 * constructor writes the declaration, the root and the layout version, so records added through
 * Abre, Elemento and Fecha land inside the root. Each Abre needs its Fecha. Conteudo ends the
 * document, so adding has to be finished before it or Salva is called.
 */
#include "sirc/movimento/DocumentoMovimentoSIRC.h"

#include "core/base/TextoXml.h"

#include <QSaveFile>

namespace {

struct TRaiz {
    const char* raiz;
    const char* versao;
    const char* valor;
};

TRaiz RaizDo(TTipoMovimentoSIRC p_Tipo)
{
    switch (p_Tipo) {
    case TTipoMovimentoSIRC::Nascimento: return {"movimentoNascimentoTO", "versaoLayoutNascimento", "3.1"};
    case TTipoMovimentoSIRC::Obito: return {"movimentoObitoTO", "versaoLayoutObito", "3.0"};
    // Marriage leaves the switch and takes the return below, which also covers a value outside the
    // enum.
    case TTipoMovimentoSIRC::Casamento: break;
    }
    return {"movimentoCasamentoTO", "versaoLayoutCasamento", "3.0"};
}

}  // namespace

TDocumentoMovimentoSIRC::TDocumentoMovimentoSIRC(TTipoMovimentoSIRC p_Tipo)
    : m_Tipo(p_Tipo)
    , m_Xml(&m_Bytes)
{
    m_Xml.setAutoFormatting(true);
    m_Xml.writeStartDocument(QStringLiteral("1.0"));
    const TRaiz r = RaizDo(p_Tipo);
    m_Xml.writeStartElement(QLatin1String(r.raiz));
    Elemento(QLatin1String(r.versao), QLatin1String(r.valor));
}

QString TDocumentoMovimentoSIRC::Palavra() const
{
    switch (m_Tipo) {
    case TTipoMovimentoSIRC::Nascimento: return QStringLiteral("Nascimento");
    case TTipoMovimentoSIRC::Obito: return QStringLiteral("Obito");
    case TTipoMovimentoSIRC::Casamento: break;
    }
    return QStringLiteral("Casamento");
}

void TDocumentoMovimentoSIRC::Abre(const QString& p_Nome)
{
    m_Xml.writeStartElement(p_Nome);
}

void TDocumentoMovimentoSIRC::Fecha()
{
    m_Xml.writeEndElement();
}

void TDocumentoMovimentoSIRC::Elemento(const QString& p_Nome, const QString& p_Valor)
{
    m_Xml.writeStartElement(p_Nome);
    // An empty value still gets its element, closed on its own.
    EscreveTextoXml(m_Xml, p_Valor);
    m_Xml.writeEndElement();
}

void TDocumentoMovimentoSIRC::ElementoSeInformado(const QString& p_Nome, const QString& p_Valor)
{
    if (!p_Valor.isEmpty())
        Elemento(p_Nome, p_Valor);
}

QByteArray TDocumentoMovimentoSIRC::Conteudo()
{
    // Ending the document closes whatever is still open. The flag lets Conteudo and Salva be
    // called repeatedly and in either order.
    if (!m_Fechado) {
        m_Xml.writeEndDocument();
        m_Fechado = true;
    }
    return m_Bytes;
}

bool TDocumentoMovimentoSIRC::Salva(const QString& p_Arquivo)
{
    const QByteArray bytes = Conteudo();
    QSaveFile f(p_Arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    // QSaveFile replaces the target only here; after a failed write commit answers false and an
    // existing file stays as it was.
    return f.commit();
}
