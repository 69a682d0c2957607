#pragma once
// TModel: the base of every business object (one class per table). A class
// declares its mapping with the declarations of MapaClasse.h and answers the
// save hooks; TModel drives the checks of a save, asks the SQL factory for the
// statements and loads, copies and compares objects.
#include "core/data/MapaClasse.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class TComandoFirebird;
class TConexaoFirebird;
class TDataSetMemoria;

class TModel {
public:
    TModel() = default;
    virtual ~TModel() = default;
    TModel(const TModel&) = delete;
    TModel& operator=(const TModel&) = delete;

    // Filled by the class before a save (cleared, then column names added):
    // optional columns that are empty (written as NULL) and required columns
    // that are empty (the save fails with their captions).
    QStringList LISTA_NULOS;      // TNullable
    QStringList LISTA_NAO_NULOS;  // TNotNullable

    // Given by MAPEAMENTO.
    virtual const TMapaClasse& Mapa() const = 0;
    virtual std::unique_ptr<TModel> NovoObjeto() const = 0;

    // Any property read and written by its name (an invalid variant, or
    // false, when the class has no such property).
    QVariant Valor(const QString& p_Propriedade) const;
    bool DefineValor(const QString& p_Propriedade, const QVariant& p_Valor);

    // Operation codes passed to the hooks.
    static inline const QString OP_INSERIR = QStringLiteral("I");
    static inline const QString OP_ALTERAR = QStringLiteral("A");
    static inline const QString OP_EXCLUIR = QStringLiteral("E");

    // Hooks, in the order of a save. A class that is saved answers them; the
    // base raises std::logic_error (a class asked for a hook it lacks).
    virtual bool PodeGravar(const QString& p_Operacao);
    virtual void DefineGeneratorFinal();
    virtual bool ValidaRegrasNivelSeguranca(const QString& p_Operacao);
    // Receives the copy that CopyObject made of this object.
    virtual void SetOldValue(TModel& p_Copia);
    virtual void CarregaSelectConsulta(QString& p_Select, QString& p_From, QString& p_WhereFixo, QString& p_WhereFiltro,
                                       QString& p_Order, QString& p_FiltroAtivo, QString& p_FiltroInativo);

    // The script of the process (TFactorySQL's).
    static void InicializaScript();
    static void AdicionaScript(const QString& p_Script);
    static QString RetornaScript();
    static bool GravaScriptNoBanco();
    static bool GravaScriptNoBanco(const std::vector<TComandoFirebird*>& p_ObjListSQLDataSet);

    // Checks the object and appends its statements to the script.
    static bool Inserir(TModel& p_Objeto, bool p_UsaJSON = false);
    static bool Atualizar(TModel& p_Objeto, const TModel* p_ObjetoCopia, bool p_UsaJSON = false);
    static bool Excluir(TModel& p_Objeto, bool p_UsaJSON = false, TConexaoFirebird* p_SQLConnection = nullptr,
                        const QString& p_FiltroDelete = QString());
    static bool InsertDireto(TModel& p_Objeto, bool p_InicializaScript, bool p_Grava);
    static bool UpdateDireto(TModel& p_Objeto, bool p_InicializaScript, bool p_Grava, const TModel* p_ObjetoCopia);

    // Loads the object's row (see TFactorySQL::ConsultarObjeto), trying once
    // more after a failure. The object, or nullptr after two failures;
    // p_Encontrado, when given, tells whether a row was read.
    static TModel* Consultar(TModel& pObjeto, const QString& p_CodigoChave, const QString& p_Status = QString(),
                             const QString& p_ListaDeCampos = QString(), const QString& p_CondicaoWhere = QString(),
                             const QString& p_Juncao = QString(), bool* p_Encontrado = nullptr);

    // Value of the class's generator: increment 1 takes the next number, 0
    // reads the current one. 0 when the class has none or the read fails.
    // Keys of 64 bits pass whole.
    static qint64 RetornaGenerator(const TModel& pObjeto, int pIncremento, const QString& p_Empresa = QString());

    // Gives an empty dataset the fields of the select list that the class maps.
    static void CriaDataSetClasseDoObjeto(const TModel& p_Objeto, const QString& p_SQLSelect,
                                          TDataSetMemoria& p_ClientDataSet);

    // A new object of Source's class with its columns (not the calculated nor
    // the image ones, nor the detail lists); Source's SetOldValue gets it.
    static void CopyObject(TModel& Source, std::unique_ptr<TModel>& Dest);
    template <class T>
    static void CopyObject(T& Source, std::unique_ptr<T>& Dest)
    {
        std::unique_ptr<TModel> d;
        CopyObject(static_cast<TModel&>(Source), d);
        Dest.reset(static_cast<T*>(d.release()));
    }
    static bool ObjetosIguais(const TModel& p_ObjetoOriginal, const TModel& p_ObjetoCopia);

    // Questions about the mapping.
    static QString RetornaNomeTabelaObjeto(const TModel& p_Objeto);
    static QString RetornaChaveTabelaObjeto(const TModel& p_Objeto);
    static bool EhCampoNumerico(const TModel& p_Objeto, const QString& p_NomeCampo);
    static bool EhCampoData(const TModel& p_Objeto, const QString& p_NomeCampo);
    static bool EhCampoHora(const TModel& p_Objeto, const QString& p_NomeCampo);
    static bool EhCampoFonetico(const TModel& p_Objeto, const QString& p_NomeCampo);

private:
    [[noreturn]] void HookAusente(const char* p_Hook) const;
};
