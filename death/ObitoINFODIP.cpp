// The INFODIP file: the deaths of possible voters that the office informs
// the electoral court of, one line an entry, written from a dataset the
// caller selected.
#include "death/ObitoCTR.h"

#include "core/base/Texto.h"
#include "core/data/DataSetMemoria.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/system/PastaPrograma.h"

#include <QSaveFile>
#include <QStringEncoder>
#include <QStringList>

namespace {

QString Texto(const TDataSetMemoria& p_Dados, const char* p_Coluna)
{
    return Apara(p_Dados.CampoPorNome(QString::fromLatin1(p_Coluna)).ComoTexto());
}

// dd/mm/yyyy; empty for an empty (or zero) date.
QString Data(const TDataSetMemoria& p_Dados, const char* p_Coluna)
{
    const TDateTime d = p_Dados.CampoPorNome(QString::fromLatin1(p_Coluna)).ComoDataHora();
    return d.Vazia() ? QString() : d.Data().toString(QStringLiteral("dd/MM/yyyy"));
}

// The court's line has no escaping: a separator or a line break inside a
// value would split it, so each becomes a blank. True when one was found.
bool TrocaSeparadores(QString& p_Campo)
{
    bool trocou = false;
    for (QChar& c : p_Campo)
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            c = QLatin1Char(' ');
            trocou = true;
        }
    return trocou;
}

// The eleven fields of the current row.
QStringList Campos(const TDataSetMemoria& p_Dados)
{
    const QString naturalidade = Texto(p_Dados, "NATURALIDADE");
    const QString uf = Texto(p_Dados, "UFNASC");
    const QString cpf = Texto(p_Dados, "CPF");
    QString obito = Data(p_Dados, "DATAOBITO");
    if (obito.isEmpty())
        obito = Data(p_Dados, "DATAREGISTRO");
    return {Texto(p_Dados, "NOME"),
            Data(p_Dados, "DATANASC"),
            Texto(p_Dados, "NOMEPAI"),
            Texto(p_Dados, "NOMEMAE"),
            !naturalidade.isEmpty() && !uf.isEmpty() ? naturalidade + QLatin1Char('/') + uf : QString(),
            Texto(p_Dados, "TITULOELEITORAL"),
            cpf.isEmpty() ? QString() : QStringLiteral("CPF ") + cpf,
            obito,
            QStringLiteral("C-") + Texto(p_Dados, "LIVROOBITO"),
            Texto(p_Dados, "FOLHAOBITO"),
            Texto(p_Dados, "ORDEMOBITO")};
}

}  // namespace

QString TObitoCTR::NomeArquivoINFODIP(TDateTime p_Inicio, TDateTime p_Final)
{
    const auto data = [](TDateTime d) { return d.Data().toString(QStringLiteral("dd_MM_yyyy")); };
    return QStringLiteral("INFODIP_") + data(p_Inicio) + QStringLiteral("_A_") + data(p_Final) +
           QStringLiteral(".TXT");
}

bool TObitoCTR::ExportaINFODIP(TDataSetMemoria& p_ClientDataSet, TDateTime p_Inicio, TDateTime p_Final)
{
    const QString raiz = PastaPrograma() + QStringLiteral("INFODIP");
    const QString transmitir = raiz + QStringLiteral("/A_TRANSMITIR");
    for (const QString& pasta : {raiz, transmitir, raiz + QStringLiteral("/PROCESSADO")})
        if (!CriaPasta(pasta)) {
            ExibeMensagem(0, QStringLiteral("Não foi possível criar a pasta:\r\n") + pasta +
                                 QStringLiteral("\r\nO arquivo do INFODIP não foi gerado."),
                          MSG_ERRO);
            return false;
        }
    const QString caminho = transmitir + QLatin1Char('/') + NomeArquivoINFODIP(p_Inicio, p_Final);

    // Written under a temporary name and put in place only when whole: the
    // court never finds half a file waiting to be sent.
    QSaveFile arquivo(caminho);
    QStringEncoder ansi("windows-1252");
    bool gravou = arquivo.open(QIODevice::WriteOnly);
    for (; gravou && !p_ClientDataSet.Fim(); p_ClientDataSet.Proximo()) {
        QStringList campos = Campos(p_ClientDataSet);
        bool trocou = false;
        for (QString& campo : campos)
            trocou = TrocaSeparadores(campo) || trocou;
        if (trocou)
            GravaLog(QStringLiteral("INFODIP: \";\" ou quebra de linha trocados por espaço no registro Livro: ") +
                         campos.at(8) + QStringLiteral(" Folha: ") + campos.at(9) + QStringLiteral(" Termo: ") +
                         campos.at(10),
                     QStringLiteral("S"));
        const QByteArray linha = ansi.encode(campos.join(QLatin1Char(';')) + QStringLiteral("\r\n"));
        gravou = arquivo.write(linha) == linha.size();
    }
    gravou = gravou && arquivo.commit();
    if (!gravou) {
        const QString motivo = arquivo.errorString();
        arquivo.cancelWriting();
        ExibeMensagem(0, QStringLiteral("Erro ao gravar o arquivo do INFODIP:\r\n") + caminho +
                             QStringLiteral("\r\n") + motivo,
                      MSG_ERRO);
        return false;
    }
    ExibeMensagem(0, QStringLiteral("Registros exportados com sucesso!\r\nArquivo gerado:\r\n") + caminho,
                  MSG_INFORMACAO, QString(), transmitir);
    return true;
}
