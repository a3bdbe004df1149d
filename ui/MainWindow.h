#pragma once
#include "model/DesignState.h"
#include "model/FormState.h"
#include "report/CadDrawing.h"
#include "report/Memorial.h"
#include "report/RunLog.h"
#include "run/RunContext.h"
#include "ui/QtDialogs.h"
#include "ui/RecentFiles.h"

#include <QDateTime>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QMenu;
class QAction;
class QCloseEvent;
class ColumnPicture;
class SketchView;
class LargeSketchWindow;
class DPrimeEstimateDialog;
class AboutDialog;
class HelpWindow;
class OtherValuesDialog;
class SecondOrderDialog;
class CombinationsDialog;
class InteractionDiagramDialog;
class BarScheduleDialog;
class IdentificationDialog;
class ReportPrinter;
class QAction;
enum class KeyFilterKind;

// The decimal separator of shown numbers, from the system locale.
NumberStyle systemNumberStyle();

// The main window, "Ortelan Zureva": the inputs, the results and the sketch. The window
// owns the design state and the controls model for the life of the program;
// a widget edit writes into the model at once, and after every handler (and
// before every modal dialog) the widgets are refreshed from it.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(NumberStyle num = systemNumberStyle(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads "Padrão.txt" over the initial states; a missing file is no error.
    void loadDefaultFile();

    // The inputs' file: the last one opened or saved through the file dialog
    // or opened from the recent files; empty at start and after the default
    // values, which belong to no file.
    const QString& currentFile() const { return currentFile_; }
    // The inputs differ from those last saved or loaded.
    bool inputsModified() const;
    const RecentFiles& recentFiles() const { return *recent_; }

    FormState& form() { return form_; }
    DesignState& state() { return state_; }
    QtDialogs& dialogs() { return dialogs_; }
    DPrimeEstimateDialog* dPrimeEstimateDialog();
    AboutDialog* aboutDialog();
    // "Aj&uda" (F1), created on first use.
    HelpWindow* helpWindow();
    // Opens a values file given on the command line, as "&Abrir arquivo..." does.
    void openFromCommandLine(const QString& name);
    OtherValuesDialog* otherValuesDialog();
    SecondOrderDialog* secondOrderDialog();
    CombinationsDialog* combinationsDialog();
    InteractionDiagramDialog* interactionDiagramDialog();

    // "Desenho ampliado", created on first use; nullptr before.
    LargeSketchWindow* largeSketchWindow() const { return largeSketch_; }

    // The file dialog of "&Abrir arquivo..." and "&Salvar como...": the chosen
    // name, or empty when cancelled. Replaceable, so the menus can be driven
    // without a platform dialog.
    std::function<QString(bool save)> chooseFile;

    // The save dialog of the report and of the drawing: title and filters
    // ("PDF (*.pdf)"); the chosen name, empty when cancelled, and the
    // filter chosen. Replaceable like chooseFile.
    std::function<QString(const QString& title, const QStringList& filters,
                          QString& selectedFilter)>
        chooseOutputFile;
    // "Escala do desenho" of "Exportar desenho": the plot scale and, for a
    // PNG, the resolution; false when cancelled. Replaceable like chooseFile.
    std::function<bool(bool png, int& scale, int& dpi)> chooseDrawingScale;
    // The date and time the report is dated with.
    std::function<QDateTime()> now;
    // The printer of "&Imprimir...": the system's print dialog unless a
    // test puts another in its place.
    void setReportPrinter(std::unique_ptr<ReportPrinter> printer);

    BarScheduleDialog* barScheduleDialog();
    IdentificationDialog* identificationDialog();

    // A run produced the arrangement that "Resul&tados" shows and exports.
    bool hasLastRun() const { return lastRun_.has_value(); }
    // The inputs changed since that run: every document says so.
    bool resultsOutdated() const;
    // The calculation report of the last run, as saved and printed.
    MemorialDocument memorialOfLastRun() const;

    void refresh();

    // Results are stale once an input changes after the run that showed
    // them: the result boxes, the status and the sketch are dimmed, with a
    // tooltip, until the next run; nothing is computed on its own. Every
    // input of the window and of "Outros valores" is watched; a dialog that
    // changes other inputs calls markResultsStale.
    bool resultsStale() const { return resultsStale_; }
    void markResultsStale();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    struct TextBinding {
        QLineEdit* w;
        TextBox* box;
    };
    struct ComboBinding {
        QComboBox* w;
        std::string* text;
    };
    struct CheckBinding {
        QCheckBox* w;
        CheckBox* box;
    };
    struct OptionBinding {
        QRadioButton* w;
        OptionButton* box;
    };

    void build();
    void buildMenus();
    void buildInputs();
    void buildResults();
    void buildCommands();
    void buildDrawing();
    // "Resul&tados", made by the first command that goes into it.
    QMenu* resultsMenu();

    QGroupBox* frame(const QString& name, const QString& title, int l, int t, int w, int h);
    QLabel* label(const QString& text, int l, int t, int w, int h, const QString& name = {});
    QLabel* raisedO(QWidget* after, int offsetPx);
    QLineEdit* textBox(const QString& name, const QString& accessible, TextBox* box,
                       KeyFilterKind filter, int l, int t, int w, int h);
    QLineEdit* resultBox(const QString& name, const QString& accessible, TextBox* box, int l, int t,
                         int w, int h);
    QComboBox* combo(const QString& name, const QString& accessible, std::string* text,
                     const QStringList& items, int l, int t, int w, int h);
    QPushButton* button(const QString& name, const QString& caption, const QString& accessible,
                        int l, int t, int w, int h, std::function<void()> handler);
    QRadioButton* option(const QString& name, const QString& caption, const QString& accessible,
                         OptionButton* box, std::function<void()> select, int l, int t, int w,
                         int h);
    QCheckBox* check(const QString& name, const QString& caption, const QString& accessible,
                     CheckBox* box, std::function<void(int)> set, int l, int t, int w, int h);

    // Runs a handler to completion, then shows its outcome.
    void handle(const std::function<void()>& f);
    // After a handler or an edit: fresh results after a run, stale ones
    // after a change of the inputs they were made from.
    void noteChanges(unsigned long runsBefore);
    // The inputs as a file holds them, less the locked boxes a run writes
    // itself: what tells changed inputs from unchanged ones.
    std::string inputsFingerprint() const;
    // The same, less what changes no result: what tells stale results.
    std::string calculationFingerprint() const;
    void showStaleness();
    void settleAccessKeys();
    void run();
    // After every calculation run or search that ended (not a cancelled one).
    void finishRun();
    void stepCount(TextBox& box, int delta);
    void stepDimension(TextBox& box, const TextBox& step, int sign);
    QString platformFileDialog(bool save);

    // Before inputs changed since they were last saved or loaded are closed
    // or replaced: "Salvar as alterações?". True when they may go (saved,
    // discarded or unchanged), false to keep them (cancelled, or the save
    // did not happen).
    bool settleUnsavedInputs();
    // Reads and checks the file, asks about unsaved inputs, then loads it as
    // the inputs' file; false when nothing was loaded.
    bool openInputFile(const QString& name);
    // Writes the inputs to the file, reporting a failure; true when written.
    bool writeInputs(const std::string& name);
    bool saveInputs();   // "Sal&var": to the inputs' file, else as "Salvar como"
    bool saveInputsAs(); // ".txt" is added to a name without extension
    void inputsSaved();  // the inputs as they are now are the saved ones
    void rememberFile(const QString& name);
    void rebuildRecentMenu();
    void updateTitle();

    void openFile();
    void openRecentFile(const QString& name);
    void loadDefaultValues();
    void save();
    void saveAs();
    void saveAsDefault();
    void showAbout();
    void showHelp();
    void showOtherValues();
    void showSecondOrder();
    void showCombinations();
    void showDPrimeEstimate();
    void showInteractionDiagram();
    void showLargeSketch();
    void buildResultsMenu();
    void keepLastRun();
    QString platformOutputDialog(const QString& title, const QStringList& filters,
                                 QString& selectedFilter);
    void saveMemorial();
    void printMemorial();
    void exportDrawing();
    void showBarSchedule();
    void showIdentification();

    // What the documents are built from: the design state, the controls and
    // the dialogs of the last run that produced an arrangement, and the file
    // the inputs came from; whether they are out of date is the window's
    // stale flag.
    struct LastRun {
        DesignState state;
        FormState form;
        RunLog log;
        std::string inputFile;
    };

    DesignState state_;
    FormState form_;
    QtDialogs dialogs_;
    RecordingDialogs recorder_; // the dialogs of the runs, recorded for the report
    std::unique_ptr<TextMeasure> measure_;
    NumberStyle num_;
    RunContext run_;

    QWidget* central_ = nullptr;
    std::vector<TextBinding> texts_;
    std::vector<ComboBinding> combos_;
    std::vector<CheckBinding> checks_;
    std::vector<OptionBinding> options_;
    std::array<QLineEdit*, 8> text7_{};
    QLineEdit* text30_ = nullptr;
    QPushButton* command17_ = nullptr;
    QPushButton* command9_ = nullptr;
    QPushButton* command10_ = nullptr;
    QPushButton* command11_ = nullptr;
    SketchView* sketch_ = nullptr;
    ColumnPicture* image1_ = nullptr;
    DPrimeEstimateDialog* dPrimeEstimateDialog_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
    HelpWindow* helpWindow_ = nullptr;
    OtherValuesDialog* otherValuesDialog_ = nullptr;
    SecondOrderDialog* secondOrderDialog_ = nullptr;
    CombinationsDialog* combinationsDialog_ = nullptr;
    InteractionDiagramDialog* interactionDiagramDialog_ = nullptr;
    QAction* diagramAction_ = nullptr;
    LargeSketchWindow* largeSketch_ = nullptr;
    BarScheduleDialog* barScheduleDialog_ = nullptr;
    IdentificationDialog* identificationDialog_ = nullptr;
    // The plot scale and PNG resolution last asked by "Exportar desenho".
    int drawingScale_ = kDefaultCadScale;
    int drawingDpi_ = 300;
    std::unique_ptr<ReportPrinter> printer_;
    std::vector<QAction*> resultActions_;
    std::optional<LastRun> lastRun_;
    unsigned long lastRunSerial_ = 0;
    std::string inputFile_; // the values file the controls came from, "" for none
    bool refreshing_ = false;

    QString currentFile_;
    std::string savedInputs_; // the inputs as last saved or loaded
    std::unique_ptr<RecentFiles> recent_;
    QMenu* fileMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    std::vector<QAction*> recentActions_;

    std::vector<QLineEdit*> resultBoxes_;
    std::string runInputs_; // the inputs of the run whose results are shown
    bool resultsStale_ = false;
};
