#pragma once
// The look-up panel: a caption, a code edit with a search button and the
// description of the row the code points to. Leaving the edit looks the code
// up; F7, the button, or a code that does not name one row open the search
// window with the panel's query. The form reads the chosen row's key and
// columns from the result properties.
#include "shell/controls/Obrigatorio.h"

#include <QFrame>
#include <QString>

#include <array>
#include <functional>

class QAction;
class TDMClient;
class TDMServer;
class QLabel;
class QLineEdit;
class TFrmConsulta;

enum class TTipoMascara { Nenhuma, Cadastro, Lancamento, Movimento, Movestoque };
enum class TTabelaEspecial { tbeNenhuma, tbeCliente, tbeFornecedor, tbeCadastro, tbeProduto };

class TPnlPesquisa : public QFrame {
    Q_OBJECT
public:
    explicit TPnlPesquisa(QWidget* p_Pai = nullptr);

    // The panel's caption (the look-up's label).
    QString Caption() const;
    void DefineCaption(const QString& p_Caption);

    QLabel* FundoLabel;
    QLineEdit* PesquisaComboEdit;    // "PesquisaComboEdit"
    QAction* BotaoConsulta;          // the edit's button
    QLabel* PesquisaStaticText;      // "JvStaticText"

    // The query of the look-up.
    QString Consulta_F7_TituloJanela;
    QString Consulta_F7_CabecalhoGrid;
    QString Consulta_F7_Select;
    QString Consulta_F7_SelectOculto;
    QString Consulta_F7_From;
    QString Consulta_F7_WhereFixo;
    QString Consulta_F7_WhereFiltro;
    QString Consulta_F7_OrderBy;
    QString Consulta_F7_Mascara;
    QString Consulta_F7_PropriedadeCampos;
    QString Consulta_F7_ServerMethodName;
    // The modules the look-ups run through: by code on the server module's
    // connection, the search window through the client module's provider.
    TDMClient* Consulta_F7_DMConexao = nullptr;
    QString Consulta_F7_RemoteServer;
    TDMServer* Consulta_F7_LocalConnection = nullptr;
    QString Consulta_F7_Campo_Primary_Key1;
    QString Consulta_F7_Campo_Primary_Key2;
    QString Consulta_F7_Campo_Primary_Key3;
    QString Consulta_F7_Campo_Primary_Key4;
    TTipoMascara TipoMascara = TTipoMascara::Nenhuma;
    TTabelaEspecial TabelaEspecial = TTabelaEspecial::tbeNenhuma;
    TObrigatorio Obrigatorio() const { return m_Obrigatorio; }
    void DefineObrigatorio(TObrigatorio p_Obrigatorio);

    // Results of the row chosen, 1-based.
    QString Result_Primary_Key(int p_N) const { return m_Chaves.at(size_t(p_N - 1)); }
    QString RetornoCampo(int p_N) const { return m_Retornos.at(size_t(p_N - 1)); }
    QString RetornoCampoOculto(int p_N) const { return m_Ocultos.at(size_t(p_N - 1)); }
    QString Result_Primary_Key1() const { return Result_Primary_Key(1); }
    QString Result_Primary_Key2() const { return Result_Primary_Key(2); }
    QString Result_Primary_Key3() const { return Result_Primary_Key(3); }
    QString Result_Primary_Key4() const { return Result_Primary_Key(4); }
    bool ValidouCodigo() const { return m_ValidouCodigo; }
    bool Modificado = false;
    // A row the record already points to can be chosen again though the fixed WHERE excludes it.
    QString CondicaoEdicao;
    QString CodigoEdicao;

    // Shows a stored code and its description; never opens the window.
    void MostraDados(const QString& p_Valor);
    // One look-up by code: 0 empty code, -1 nothing found, 1 one row, 2 several.
    int ConsultaCodigo(const QString& p_Codigo);
    void PesquisaCodigo(bool p_DeMostraDados = false);
    void AbreConsultaF7();

    // Shows the search window and returns when it is closed; the program's
    // shows it modally, tests answer it at once.
    static inline std::function<void(TFrmConsulta&)> ExibeJanelaConsulta;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void LimpaResultados();
    void DefineTextoEdit(const QString& p_Texto);
    QString ColunaDescricao() const;
    QString ColunaCodigo() const;
    QString TextoTabela() const;
    QString NomeTabela() const;
    QString ListaChaves() const;
    QStringList ChavesDefinidas() const;
    // Fills the results from a row, through a reader of columns by name.
    void PreencheResultados(const std::function<QString(const QString& p_Coluna)>& p_Valor);

    TObrigatorio m_Obrigatorio = Sim;
    bool m_ValidouCodigo = false;
    bool m_EditModificado = false;
    bool m_Interno = false;
    std::array<QString, 4> m_Chaves;
    std::array<QString, 15> m_Retornos;
    std::array<QString, 15> m_Ocultos;
};
