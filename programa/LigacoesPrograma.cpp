#include "programa/LigacoesPrograma.h"

#include "acts/caixa/InfoCaixa.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/widgets/JanelasPadrao.h"
#include "documents/feriados/FrmFeriados.h"
#include "documents/oficios/FrmOficio_Modelos.h"
#include "documents/oficios/FrmOficio_Rem_Dest.h"
#include "programa/CarregadorEmpresa.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/InfoEmpresa.h"

void InstalaLigacoesPrograma()
{
    InstalaJanelasPadrao();
    TFrmCadastro::Registra();
    TFrmFeriados::Registra();
    TFrmOficio_Modelos::Registra();
    TFrmOficio_Rem_Dest::Registra();
    TInfoEmpresa::DefineCarregador(&CarregaRegistroEmpresa);
    TServicosPrincipal servicos;
    servicos.CriaInfoCaixa = [](const QString& p_LogAtivo) { TInfoCaixa::GetInstance(p_LogAtivo); };
    servicos.CaixaAbertoDataAtual = [] { return TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(); };
    servicos.CarregaDadosCartorioMemoria = [] { TDadosCartorioMemoria::GetInstance(); };
    DefineServicosPrincipal(servicos);
}
