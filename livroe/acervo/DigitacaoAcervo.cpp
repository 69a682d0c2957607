/*
 * Holds the checks and the save shared by the keying-in of old register entries. Each check
 * answers true or shows one message, moves the focus to the field at fault and answers false, so a
 * form can chain them and stop at the first refusal. GravaAcervo comes after them: it gathers the
 * inserts of several objects in the script held by TModel, which is shared state, and then writes
 * that script to the database.
 */
#include "livroe/acervo/DigitacaoAcervo.h"

#include "acts/memoria/DadosCartorioMemoria.h"
#include "core/base/Texto.h"
#include "core/data/Model.h"
#include "core/state/Cartorio.h"
#include "core/state/DataServidor.h"
#include "core/system/Mensagem.h"
#include "shell/empresa/InfoEmpresa.h"

#include <QWidget>

namespace DigitacaoAcervo {

namespace {

// Answers false in every case, so that a check can show its message and refuse in a single return.
// The field may be null.
bool Recusa(const char* p_Texto, QWidget* p_Campo)
{
    ExibeMensagem(0, QString::fromUtf8(p_Texto), MSG_INFORMACAO);
    if (p_Campo && p_Campo->isEnabled())
        p_Campo->setFocus();
    return false;
}

}  // namespace

bool NumeracaoInformada(int p_Livro, int p_Folha, int p_Termo, QWidget* p_CampoLivro, QWidget* p_CampoFolha,
                        QWidget* p_CampoTermo)
{
    if (p_Livro <= 0)
        return Recusa("Informe o número do Livro.", p_CampoLivro);
    if (p_Folha <= 0)
        return Recusa("Informe o número da Folha.", p_CampoFolha);
    if (p_Termo <= 0)
        return Recusa("Informe o número do Termo.", p_CampoTermo);
    return true;
}

bool LadoInformado(const QString& p_FrenteVerso, QWidget* p_CampoLado)
{
    if (p_FrenteVerso == QLatin1String("F") || p_FrenteVerso == QLatin1String("V"))
        return true;
    return Recusa("Informe se a Folha é Frente ou Verso.", p_CampoLado);
}

bool DataRegistroInformada(TDateTime p_DataRegistro, QWidget* p_CampoData)
{
    if (!p_DataRegistro.Vazia())
        return true;
    return Recusa("Informe a data de Registro.", p_CampoData);
}

bool LocalidadeExiste(int p_CodLocalidade)
{
    // Zero and negative codes are refused before the list is searched.
    if (p_CodLocalidade <= 0)
        return false;
    for (const TMemoryLocalidadeRegistro& l : TDadosCartorioMemoria::GetInstance()->ListaLocalidades())
        if (l.CODLOCALIDADE == p_CodLocalidade)
            return true;
    return false;
}

bool LocalidadeRegistro(const QString& p_Codigo, bool p_AvisaVazia, QWidget* p_Campo, int& p_CodLocalidade)
{
    const QString codigo = Apara(p_Codigo);
    if (codigo.isEmpty()) {
        if (p_AvisaVazia)
            Recusa("Informe a Localidade de Registro.", p_Campo);
        // An empty code is accepted even after the warning: the office's own locality is used and
        // the answer is true.
        p_CodLocalidade = TCartorio::CodLocalidade;
        return true;
    }
    bool numero = false;
    const int valor = codigo.toInt(&numero);
    // Text such as "12x" is refused like an unknown code, and p_CodLocalidade keeps its former
    // value.
    if (!numero || !LocalidadeExiste(valor))
        return Recusa("Informe a Localidade de Registro.", p_Campo);
    p_CodLocalidade = valor;
    return true;
}

TDateTime DataDigitado() { return TDateTime::DeData(DataServidor::Valor().Data()); }

int CidadeDoCartorio() { return TInfoEmpresa::CodCidade; }

bool GravaAcervo(const std::vector<TModel*>& p_Objetos, const std::function<void(size_t p_Posicao)>& p_AntesDeInserir)
{
    // Clears whatever an earlier save left in the shared script, which would otherwise be written
    // along with this entry.
    TModel::InicializaScript();
    for (size_t i = 0; i < p_Objetos.size(); ++i) {
        // The hook runs right before its object is inserted, so it can copy into object 1 a key
        // that object 0 received on insertion.
        if (p_AntesDeInserir)
            p_AntesDeInserir(i);
        if (!TModel::Inserir(*p_Objetos[i])) {
            // A refusal leaves no statement of the objects before it behind.
            TModel::InicializaScript();
            return false;
        }
    }
    return TModel::GravaScriptNoBanco();
}

void AvisaGravado()
{
    ExibeMensagem(15, QStringLiteral("Dados gravados com sucesso!"), MSG_INFORMACAO, QString(), QString(), 5000);
}

}  // namespace DigitacaoAcervo
