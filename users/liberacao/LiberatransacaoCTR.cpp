/*
 * Decides whether a guarded operation may go on, and supplies the record handling for release
 * requests. AutorizaTransacao loads the security level first and leaves early when no password is
 * asked; otherwise it fills a release window and turns its modal result into yes or no. The
 * request number and the reversal go through NoClienteDados to the data client. PodeGravar and
 * CarregaSelectConsulta prepare a record for saving and the text of the register's query.
 */
#include "users/liberacao/LiberatransacaoCTR.h"

#include "core/base/Texto.h"
#include "users/liberacao/ClienteDados.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "core/widgets/Janelas.h"
#include "users/liberacao/FrmLiberarTransacao.h"
#include "users/liberacao/UC_NivelSegurancaCTR.h"

#include <QLineEdit>

#include <optional>

// The result is true on both paths: empty values are reported through LISTA_NULOS and
// LISTA_NAO_NULOS, not through the return value. A deletion leaves before the trimming and leaves
// both lists as they were.
bool TLiberatransacaoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // Trimming has to come before the table of empty fields, so that a value made of blanks counts
    // as empty and lands in LISTA_NULOS.
    TERMINAL = Apara(TERMINAL);
    USUARIO = Apara(USUARIO);
    SUPERVISOR = Apara(SUPERVISOR);
    CODCADASTRO = Apara(CODCADASTRO);
    JUSTIFICATIVA = Apara(JUSTIFICATIVA);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    const std::pair<bool, const char*> nulos[] = {
        {TERMINAL.isEmpty(), "TERMINAL"},           {USUARIO.isEmpty(), "USUARIO"},
        {DATASOLICITACAO.Vazia(), "DATASOLICITACAO"}, {TIPOSUPERVISOR.isEmpty(), "TIPOSUPERVISOR"},
        {TEXTO.isEmpty(), "TEXTO"},                 {STATUS.isEmpty(), "STATUS"},
        {SUPERVISOR.isEmpty(), "SUPERVISOR"},       {CODCADASTRO.isEmpty(), "CODCADASTRO"},
        {JUSTIFICATIVA.isEmpty(), "JUSTIFICATIVA"},
    };
    for (const auto& [vazio, nome] : nulos)
        if (vazio)
            LISTA_NULOS << QString::fromLatin1(nome);
    // The key is a number, so zero stands for "not filled in"; it goes to the list of fields that
    // must have a value.
    if (CODLIBERACAO == 0)
        LISTA_NAO_NULOS << QStringLiteral("CODLIBERACAO");
    return true;
}

void TLiberatransacaoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                                QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                                QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT CODLIBERACAO, TERMINAL, USUARIO, DATASOLICITACAO, TIPOSUPERVISOR, TEXTO, STATUS, "
                              "SUPERVISOR, CODCADASTRO, JUSTIFICATIVA");
    p_From = QStringLiteral("FROM LIBERATRANSACAO");
    p_WhereFixo.clear();
    // CODLIBERACAO is the key and may not be null, so this condition by itself selects no row.
    p_WhereFiltro = QStringLiteral("WHERE CODLIBERACAO IS NULL");
    p_Order = QStringLiteral("ORDER BY CODLIBERACAO");
    p_FiltroAtivo = QStringLiteral("STATUS = 'A' ");
    p_FiltroInativo = QStringLiteral("STATUS = 'I' ");
}

std::unique_ptr<TLiberatransacaoCTR> TLiberatransacaoCTR::CarregaObjeto(const QString& p_Codigo,
                                                                        const QString& p_Status,
                                                                        const QString& p_ListaDeCampos)
{
    // An empty or non-numeric code skips the query and gives back a fresh object, so callers get
    // an object rather than a null pointer.
    auto objeto = std::make_unique<TLiberatransacaoCTR>();
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

QString TLiberatransacaoCTR::LinhaNivel(int p_NivelSeguranca)
{
    // Pads with zeros to four digits: level 52 gives "0052". A number with more digits is not cut.
    return QStringLiteral("%1").arg(p_NivelSeguranca, 4, 10, QLatin1Char('0'));
}

bool TLiberatransacaoCTR::EstornaTransacao(int p_NumeroTransacao)
{
    return NoClienteDados([&](TDMClient& c) { return c.EstornaTransacao(p_NumeroTransacao); });
}

int TLiberatransacaoCTR::ProximaLiberacao()
{
    return NoClienteDados([](TDMClient& c) { return c.ProximaLiberacao(); });
}

bool TLiberatransacaoCTR::AutorizaTransacao(int p_NivelSeguranca, const QStringList& p_ListaDeLiberacoes)
{
    // Only the three columns that decide the release are asked for. Level 0 passes the next test
    // whatever PEDESENHA holds, because it opens the query mode.
    const auto nivel = TUC_NivelSegurancaCTR::CarregaObjeto(QString::number(p_NivelSeguranca), QString(),
                                                            QStringLiteral("PEDESENHA, JUSTIFICA, SUPERVISOR"));
    // A level that asks for no password, or has no row, lets the operation go on.
    if (p_NivelSeguranca != 0 && nivel->PEDESENHA != QLatin1String("S"))
        return true;
    // One release window at a time: a second request is refused here, before another window is
    // built.
    if (TFrmLiberarTransacao::JanelaAberta()) {
        ExibeMensagem(0,
                      QStringLiteral("Já existe uma janela de liberação de transação aberta.\r\nFeche a janela "
                                     "anterior para solicitar uma nova liberação"),
                      MSG_AVISO);
        return false;
    }
    // The window lives on the stack and ExibeModal holds this call until it closes, so everything
    // it needs must be set before that line.
    TFrmLiberarTransacao janela;
    janela.Justifica = nivel->JUSTIFICA;
    if (p_NivelSeguranca != 0) {
        janela.TiposSupervisor = nivel->SUPERVISOR;
        janela.LinhasSolicitacao = p_ListaDeLiberacoes;
    } else {
        janela.LblEdtNumeroTransacaoLiberar->setText(QStringLiteral("0"));
    }
    const int resultado = ExibeModal(janela);
    // Two signals count as a release: the modal result, or a tag of 1 left on the window. Closing
    // it with neither refuses the operation.
    return resultado == TFrmLiberarTransacao::RESULTADO_LIBERADA || Tag(&janela) == 1;
}
