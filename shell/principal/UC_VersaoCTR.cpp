/*
 * Checks and loads the version records of UC_VERSAO, and tells the user that a newer version is
 * registered, either in the update window or, when that window's class is not registered, in a
 * plain message.
 */
#include "shell/principal/UC_VersaoCTR.h"

#include "core/base/Texto.h"
#include "core/system/Mensagem.h"
#include "core/widgets/RegistroFormularios.h"
#include "shell/janelas/FormularioModal.h"

#include <QFileInfo>
#include <QLabel>

bool TUC_VersaoCTR::PodeGravar(const QString& p_Operacao)
{
    if (p_Operacao == OP_EXCLUIR)
        return true;
    // A deletion needs no field values and has already returned. For other operations the text is
    // trimmed first, so a version made only of spaces counts as missing; missing fields are named
    // in LISTA_NAO_NULOS.
    VERSAO = Apara(VERSAO);
    LISTA_NULOS.clear();
    LISTA_NAO_NULOS.clear();
    if (ID_VERSAO == 0)
        LISTA_NAO_NULOS << QStringLiteral("ID_VERSAO");
    if (UC_IDMODULO == 0)
        LISTA_NAO_NULOS << QStringLiteral("UC_IDMODULO");
    if (VERSAO.isEmpty())
        LISTA_NAO_NULOS << QStringLiteral("VERSAO");
    return true;
}

void TUC_VersaoCTR::CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo,
                                          QString& p_WhereFiltro, QString& p_Order, QString& p_FiltroAtivo,
                                          QString& p_FiltroInativo)
{
    p_Select = QStringLiteral("SELECT ID_VERSAO, UC_IDMODULO, VERSAO");
    p_From = QStringLiteral("FROM UC_VERSAO");
    p_WhereFixo.clear();
    // ID_VERSAO is a key declared as not null, so this condition matches no row.
    p_WhereFiltro = QStringLiteral("WHERE ID_VERSAO IS NULL");
    p_Order = QStringLiteral("ORDER BY ID_VERSAO");
    p_FiltroAtivo.clear();
    p_FiltroInativo.clear();
}

std::unique_ptr<TUC_VersaoCTR> TUC_VersaoCTR::CarregaObjeto(const QString& p_Codigo, const QString& p_Status,
                                                            const QString& p_ListaDeCampos)
{
    auto objeto = std::make_unique<TUC_VersaoCTR>();
    // An empty or non-numeric code runs no query; the caller then gets a new, unloaded object, not
    // null.
    if (!p_Codigo.isEmpty() && SomenteNumeros(p_Codigo))
        Consultar(*objeto, p_Codigo, p_Status, p_ListaDeCampos);
    return objeto;
}

void TUC_VersaoCTR::AtualizaVersao(const QString& p_NomeExecutavel, const QString& p_VersaoAtual,
                                   const QString& p_NovaVersao)
{
    const QString arquivo = QFileInfo(p_NomeExecutavel).fileName();
    const QString classe = QStringLiteral("TFrmAtualizaModulo");
    if (!ClasseFormularioRegistrada(classe)) {
        // All three values go into one arg() call, so a % sign inside a file name is not taken for
        // a placeholder.
        ExibeMensagem(0,
                      QStringLiteral("Existe uma nova versão do sistema registrada.\r\nMódulo: %1\r\nVersão atual: "
                                     "%2\r\nNova versão: %3")
                          .arg(arquivo, p_VersaoAtual, p_NovaVersao),
                      MSG_INFORMACAO);
        return;
    }
    std::unique_ptr<QWidget> janela(CriaFormularioPorClasse(classe));
    const std::pair<const char*, QString> paineis[] = {
        {"PnlModulo", arquivo}, {"PnlVersaoAtual", p_VersaoAtual}, {"PnlNovaVersao", p_NovaVersao}};
    // A label the window does not have is passed over.
    for (const auto& [nome, texto] : paineis)
        if (auto* painel = janela->findChild<QLabel*>(QString::fromLatin1(nome)))
            painel->setText(texto);
    MostraModal(janela.get());
}
