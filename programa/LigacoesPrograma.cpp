#include "programa/LigacoesPrograma.h"

#include "acts/caixa/InfoCaixa.h"
#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/widgets/JanelasPadrao.h"
#include "programa/CarregadorEmpresa.h"
#include "programa/VisorModeloWord.h"
#include "registers/atualizacao/FrmAtualizaModulo.h"
#include "registers/modelos/FrmModelosDocumentosProcesso.h"
#include "registers/modelos/VisorModelo.h"
#include "registers/modulos/FrmConfigModulos.h"
#include "shell/cadastro/FrmCadastro.h"
#include "shell/principal/GanchosPrincipal.h"
#include "shell/principal/InfoEmpresa.h"

void InstalaLigacoesPrograma()
{
    InstalaJanelasPadrao();
    TFrmCadastro::Registra();
    TFrmModelosDocumentosProcesso::Registra();
    TFrmConfigModulos::Registra();
    TFrmAtualizaModulo::Registra();
    DefineVisorModelo(&AbreModeloNoWord);
    TInfoEmpresa::DefineCarregador(&CarregaRegistroEmpresa);
    TServicosPrincipal servicos;
    servicos.CriaInfoCaixa = [](const QString& p_LogAtivo) { TInfoCaixa::GetInstance(p_LogAtivo); };
    servicos.CaixaAbertoDataAtual = [] { return TInfoCaixa::GetInstance()->CaixaAbertoDataAtual(); };
    servicos.CarregaDadosCartorioMemoria = [] { TDadosCartorioMemoria::GetInstance(); };
    DefineServicosPrincipal(servicos);
}
