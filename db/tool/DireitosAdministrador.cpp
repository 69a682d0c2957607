/*
 * Builds in memory the rows of rights the first administrator receives: first a UC_PERMISSOES row
 * for each main-window action name, then a UC_PERMISSOESEX row for each item of the extra-rights
 * catalogue. Every row carries a key hashed from the administrator's id and some of the row's own
 * texts, so changing such a text without rebuilding the key leaves the two out of step. Nothing
 * here reads or writes the database.
 */
#include "db/tool/DireitosAdministrador.h"

#include "core/base/HashSenha.h"
#include "db/tool/CriacaoBanco.h"
#include "users/control/UCExtraRights.h"

namespace {
const QString APLICACAO = QStringLiteral("ZIDAZUZO");
const QString MODULO = QStringLiteral("ZIDAZUZO:ZUZADADI");
}  // namespace

const QStringList& AcoesJanelaPrincipal()
{
    // Built on the first call and returned by reference, so the list lives until the program ends.
    // Its order is the order of the action rows.
    static const QStringList acoes = {
        "ActnCidade", "ActnMaternidade", "ActnNacionalidade", "ActnFuneraria", "ActnCartorioSP", "ActnJornal",
        "ActnPostoIndigena", "ActnEtnia", "ActnClientes", "ActnCemiterio", "ActnTextoPadrao", "ActnFeitoNatureza",
        "ActnFeitoSituacao", "ActnFeitos", "ActnCabecalhoLivroFeitos", "ActnRelIndiceFeitos", "ActnFeitoAndamento",
        "ActnOficioModelos", "ActnOficioRec", "ActnOficio", "ActnOficioRemDest", "ActnRegistroNascimento",
        "ActnAverbaNascimento", "ActnAcervoNascimento", "ActnPaternidade", "ActnRegistroObito", "ActnAverbaObito",
        "ActnAcervoObito", "ActnProcessoCasamento", "Action4", "ActnAverbaCasamento", "ActnAcervoCasamento",
        "ActnJuiz", "ActnModeloLivroE", "ActnTipoRegistroLivroE", "ActnRegistroLivroE", "ActnAcervoLivroE",
        "ActnAtendimento", "ActnIndicadorPessoal_Geral", "ActnProtocoloCertidao", "ActnRelIndiceNascimento",
        "ActnRelConfIndicaoPaternidade", "ActnRelNomesMaisRegistrados", "ActnRelMaternidadePeriodo",
        "ActnRelIndiceObito", "ActnRel_RelacaoRegistroIndigena", "ActnRel_ResumoIdadeRegistroIndigena",
        "ActnRelIndiceCasamento", "ActnRelIndiceLivroE", "ActnRelPublicacaoJornal", "ActnRelCasamentosLavrados",
        "ActnRelAgendaCasamento", "Action1", "ActnExportaCRCRegistro", "ActnExportaSIRCRegistro",
        "ActnExportaCRCComunicacao", "ActnExportaRelPoliciaFederal", "ActnExportaRelOutrasInstituicoes",
        "ActnExportaReJuntaMilitar", "ActnExportaIBGE", "ActnTRE_INFODIP", "ActnGerarQRCode", "ActnUsuarios",
        "ActnPerfilUsuario", "ActnTrocarSenha", "ActnNivelSeguranca", "ActnConfigPessoal", "ActnFeriados",
        "ActnConfigModulos", "ActnImpressoras", "ActnScanner", "ActnConfigServModelos", "ActnSair",
    };
    return acoes;
}

std::vector<TDireitoAdministrador> DireitosAdministrador()
{
    // The id as decimal text opens the hashed text of both kinds of row.
    const QString id = QString::number(ID_ADMINISTRADOR);
    std::vector<TDireitoAdministrador> linhas;
    // The administrator's rights are shared by every module of the family.
    for (const QString& acao : AcoesJanelaPrincipal())
        linhas.push_back({QStringLiteral("UC_PERMISSOES"), APLICACAO, acao, QString(), HashSenha(id + APLICACAO + acao)});
    // Held in a named local so that the catalogue stays alive while the loop walks its items.
    const TUCExtraRights catalogo = CatalogoExtraRights();
    for (const TUCExtraRightsItem& item : catalogo.Itens()) {
        // These two user-management forms are matched without regard to case and filed under
        // APLICACAO; the other forms go under MODULO.
        const bool compartilhado = item.FormName().compare(QLatin1String("frmUC_Usuarios"), Qt::CaseInsensitive) == 0 ||
                                   item.FormName().compare(QLatin1String("frmUC_PerfilUsuario"), Qt::CaseInsensitive) == 0;
        // Here the key covers id, form and component, in that order, and leaves the module out.
        // The action rows hash id, module and action instead: ActnSair gives
        // "999999999ZIDAZUZOActnSair".
        linhas.push_back({QStringLiteral("UC_PERMISSOESEX"), compartilhado ? APLICACAO : MODULO, item.CompName(),
                          item.FormName(), HashSenha(id + item.FormName() + item.CompName())});
    }
    return linhas;
}
