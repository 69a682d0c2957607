#include "programa/LigacoesPrograma.h"

#include "acts/caixa/InfoCaixa.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/widgets/JanelasPadrao.h"
#include "programa/CarregadorEmpresa.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/forms/FrmConsulta.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/InfoEmpresa.h"
#include "shell/relatorios/FrmFRPreview.h"
#include "users/audit/AuditoriaCadastro.h"

void InstalaLigacoesPrograma()
{
    InstalaJanelasPadrao();
    TFrmCadastro::Registra();
    TFrmConsulta::Registra();
    TfrmFRPreview::Registra();
    // Every register form's save writes its audit row through this.
    InstalaAuditoriaCadastro();
    TInfoEmpresa::DefineCarregador(&CarregaRegistroEmpresa);
    TServicosPrincipal servicos;
    servicos.CriaInfoCaixa = [](const QString& p_LogAtivo) { TInfoCaixa::GetInstance(p_LogAtivo); };
    servicos.CaixaAbertoDataAtual = [] { return TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(); };
    servicos.CarregaDadosCartorioMemoria = [] { TDadosCartorioMemoria::GetInstance(); };
    DefineServicosPrincipal(servicos);
}
