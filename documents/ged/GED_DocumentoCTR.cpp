#include "documents/ged/GED_DocumentoCTR.h"

#include "core/base/Texto.h"
#include "core/state/CaminhoLocal.h"
#include "core/state/ServidorGED.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Mensagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void MostraPastaInacessivel(const QString& p_Pasta)
{
    ExibeMensagem(0, QStringLiteral("Não foi possível acessar a pasta: \r\n") + p_Pasta, MSG_ERRO);
}

// Copies p_Origem to p_Destino, which must not exist yet: the target is
// created exclusively, so a file another workstation stored under that name
// is never touched. A copy that fails midway removes what it wrote.
bool CopiaExclusiva(const QString& p_Origem, const QString& p_Destino)
{
    QFile origem(p_Origem);
    if (!origem.open(QIODevice::ReadOnly))
        return false;
    QFile destino(p_Destino);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    bool ok = true;
    while (ok && !origem.atEnd()) {
        const QByteArray bloco = origem.read(1 << 20);
        ok = !bloco.isEmpty() && destino.write(bloco) == bloco.size();
    }
    ok = ok && destino.flush();
    destino.close();
    if (!ok || destino.error() != QFileDevice::NoError) {
        QFile::remove(p_Destino);
        return false;
    }
    return true;
}

bool NomeSimples(const QString& p_Nome)
{
    return !p_Nome.isEmpty() && !p_Nome.contains(QLatin1Char('/')) && !p_Nome.contains(QLatin1Char('\\')) &&
           p_Nome != QLatin1String(".") && p_Nome != QLatin1String("..");
}

}  // namespace

bool TGED_DocumentoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    DESCRICAO = Apara(DESCRICAO);
    NOME_ARQUIVO_FISICO = Apara(NOME_ARQUIVO_FISICO);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (DESCRICAO.isEmpty())
        LISTA_NULOS << QStringLiteral("DESCRICAO");
    const std::pair<const char*, bool> obrigatorios[] = {
        {"IDGED_DOCUMENTO", IDGED_DOCUMENTO == 0},         {"IDGED_GRUPO_DOC", IDGED_GRUPO_DOC == 0},
        {"IDGED_TIPO_DOC", IDGED_TIPO_DOC == 0},           {"NOME_ARQUIVO_FISICO", NOME_ARQUIVO_FISICO.isEmpty()},
        {"PODE_EXCLUIR", PODE_EXCLUIR.isEmpty()},          {"PODE_ALTERAR", PODE_ALTERAR.isEmpty()}};
    for (const auto& [coluna, vazio] : obrigatorios)
        if (vazio)
            LISTA_NAO_NULOS << QString::fromLatin1(coluna);
    return true;
}

void TGED_DocumentoCTR::DefineGeneratorFinal()
{
    if (IDGED_DOCUMENTO <= 0)
        IDGED_DOCUMENTO = int(RetornaGenerator(*this, 1));
}

void TGED_DocumentoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                              QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                              QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT IDGED_DOCUMENTO, IDGED_GRUPO_DOC, IDGED_TIPO_DOC, DESCRICAO, "
                              "NOME_ARQUIVO_FISICO, PODE_EXCLUIR, PODE_ALTERAR");
    p_From = QStringLiteral("FROM GED_DOCUMENTO");
    p_WhereFixo.clear();
    p_WhereFiltro = QStringLiteral("WHERE IDGED_DOCUMENTO IS NULL");
    p_Order = QStringLiteral("ORDER BY IDGED_DOCUMENTO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TGED_DocumentoCTR> TGED_DocumentoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                                   const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TGED_DocumentoCTR>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

std::unique_ptr<TGED_DocumentoCTR> TGED_DocumentoCTR::NovoRegistro()
{
    auto objeto = std::make_unique<TGED_DocumentoCTR>();
    objeto->IDGED_DOCUMENTO = int(RetornaGenerator(*objeto, 0)) + 1;
    return objeto;
}

QString TGED_DocumentoCTR::RetornaNomePastaGEDDoc(int p_IDGrupoDocumento)
{
    if (p_IDGrupoDocumento < 1 || p_IDGrupoDocumento > 14)
        return QString();
    return TServidorGED::PastasGrupos.value(p_IDGrupoDocumento - 1);
}

QString TGED_DocumentoCTR::NomeArquivoVersao(const QString& p_NomeArq, int p_Versao, const QString& p_Extensao)
{
    return p_NomeArq + QLatin1Char('_') + QString::number(p_Versao) + QLatin1Char('.') + p_Extensao;
}

bool TGED_DocumentoCTR::GravaArquivoNaPasta(int p_IDGrupoDocumento, const QString& p_ChaveDUXOR,
                                            const QString& p_NomeArq, int p_Versao, const QString& p_Extensao,
                                            const QString& p_Arquivo, QString* p_Destino)
{
    const QString baseGuardada = TServidorGED::ServidorArquivoGED + TServidorGED::PastaPadraoGED;
    if (TServidorGED::ServidorArquivoGED.isEmpty()) {
        MostraPastaInacessivel(baseGuardada);
        return false;
    }
    QString base;
    try {
        base = TServidorGED::ServidorArquivoLocal() + TServidorGED::PastaPadraoGED;
    } catch (const ECaminhoLocal& e) {
        ExibeMensagem(0, QString::fromStdString(e.what()), MSG_ERRO);
        return false;
    }
    if (!QFileInfo(base).isDir()) {
        MostraPastaInacessivel(baseGuardada);
        return false;
    }
    const QString grupo = RetornaNomePastaGEDDoc(p_IDGrupoDocumento);
    if (grupo.isEmpty()) {
        MostraPastaInacessivel(baseGuardada + QStringLiteral("/") + grupo + QStringLiteral("/"));
        return false;
    }
    const QString nome = NomeArquivoVersao(p_NomeArq, p_Versao, p_Extensao);
    if (!NomeSimples(nome)) {
        ExibeMensagem(0, QStringLiteral("Nome de arquivo inválido: ") + nome, MSG_ERRO);
        return false;
    }
    QString pasta = base + QStringLiteral("/") + grupo + QStringLiteral("/");
    QString alcancada = baseGuardada + QStringLiteral("/") + grupo + QStringLiteral("/");
    if (CriaPasta(pasta)) {
        pasta = RetornaPastaFaixa(pasta, p_ChaveDUXOR);
        alcancada += QDir(pasta).dirName() + QStringLiteral("/");
        if (QFileInfo(pasta).isDir()) {
            const QString destino = pasta + nome;
            if (CopiaExclusiva(p_Arquivo, destino)) {
                if (p_Destino)
                    *p_Destino = QDir::cleanPath(destino);
                return true;
            }
            if (QFileInfo::exists(destino))
                ExibeMensagem(0, QStringLiteral("Já existe um documento guardado com o nome: \r\n") + alcancada + nome,
                              MSG_ERRO);
            else
                ExibeMensagem(0, QStringLiteral("Não foi possível copiar arquivo:\r\nOrigem: ") + p_Arquivo +
                                     QStringLiteral("\r\nDestino: ") + alcancada + nome,
                              MSG_ERRO);
            return false;
        }
    }
    MostraPastaInacessivel(alcancada);
    return false;
}
