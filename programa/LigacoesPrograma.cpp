#include "programa/LigacoesPrograma.h"

#include "acts/caixa/InfoCaixa.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/widgets/JanelasPadrao.h"
#include "programa/CarregadorEmpresa.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/InfoEmpresa.h"

void InstalaLigacoesPrograma()
{
    InstalaJanelasPadrao();
    TFrmCadastro::Registra();
    TInfoEmpresa::DefineCarregador(&CarregaRegistroEmpresa);
    TServicosPrincipal servicos;
    servicos.CriaInfoCaixa = [](const QString& p_LogAtivo) { TInfoCaixa::GetInstance(p_LogAtivo); };
    servicos.CaixaAbertoDataAtual = [] { return TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(); };
    servicos.CarregaDadosCartorioMemoria = [] { TDadosCartorioMemoria::GetInstance(); };
    DefineServicosPrincipal(servicos);
}
