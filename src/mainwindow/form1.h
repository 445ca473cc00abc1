// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: parameter pages, run buttons, result pages, menu and
// status bar. The controls come from forms/form1.ui under their design names
// (ui->Edit1, ui->Button2, ui->Chart1, ...). Each handler is named after what
// it does and stays thin: the rules live in the model (src/model). The fields
// map to their meaning in model/input_fields.h; the other controls here:
//   Button2 RunClicked            N10 RunChosen        (実行)
//   Button3 PauseClicked          N11 PauseChosen      (一時停止)
//   Button5 ResumeClicked         N12 ResumeChosen     (再開)
//                                 N9  AbortChosen      (中止)
//   Button2/3/5 mouse release     Run/Pause/ResumeButtonReleased
//   Button6 DefaultRangeClicked   (10 K to 1000 K by 10 K)
//   Button8 AutomaticStepClicked  (a step for the range)
//   Button7 EnlargeButtonClicked  N7 EnlargeChosen, N8 RestoreChosen
//   Chart1  CarrierChartClicked   (enlarges, as 拡大 does)
//   N5      DopantExampleChosen   (the dopants' example values)
//   CheckBox1 DetailsToggled      (詳細の設定)
//   CheckBox3 ElectronCurveToggled, CheckBox4 HoleCurveToggled
//   ComboBox1 MaterialChanged     PageControl2 ResultPageChanged
//   Edit15  EndTemperatureChanged (the melting-point warning)
//   Edit1..Edit16 the key filter and the colours (ParameterFields,
//                 parameter_fields.h)
//
// Handlers by file, and the classes they hand a job to:
//   form1_startup.cpp       construction and wiring, FormCreate, FormActivate,
//                           closing, Help menu, the status bar's panel; the
//                           handlers of two jobs held by classes of their own:
//                           save and open (TextResultCommands,
//                           text_result_commands.h; the dialogs' last names:
//                           FileDialogMemory, file_dialog_memory.h) and the
//                           解析 menu's fit panel (WindowFit, window_fit.h: the
//                           panel beside the window, its curve and range on
//                           Chart1, the slope readout)
//   form1_runstart.cpp      RunClicked: input checks and parameter capture
//   form1_runprep.cpp       PrepareRun: report header, chart axes, worker start
//   form1_runfeed.cpp       one worker at a time; the sweep's points (brought by
//                           SweepFeed, sweep_feed.h) into the report, buffer,
//                           aids and progress (SweepProgress, sweep_progress.h);
//                           the end of a sweep
//   form1_runcontrol.cpp    pause, resume, abort, the menu run command, ShutdownRun,
//                           the run buttons' mouse releases (RunStartCount,
//                           run_start_count.h)
//   form1_params.cpp        material presets, key filter, field colours, sweep aids
//   form1_charts.cpp        chart set-up, curve visibility, carrier chart titles,
//                           chart size on screen (Ctrl++, Ctrl+-, Ctrl+0;
//                           ChartScaleMenu, chart_scale_menu.h)
//   form1_enlarge.cpp       chart enlargement (ChartEnlargement,
//                           chart_enlargement.h)
//   form1_figures.cpp       figure commands of the front chart (FigureExport,
//                           figure_export.h) and runs kept side by side
//                           (KeptRuns, kept_runs.h)
//   form1_aids.cpp          teaching aids (AidCurves, aid_curves.h): band edges,
//                           ni and ionised impurities, dopants by name,
//                           statistics, degeneracy warning, explanation window
//   form1_measured.cpp      measured data: open, drop, clear (MeasuredData,
//                           measured_data.h; reading: measured_import.h)
//   form1_model.cpp         the モデル page (ModelOptionsPage,
//                           model_options_page.h): the degeneracy factors
//                           and the mobility
//   form1_transport.cpp     transport: 移動度 page (TransportInputs), 伝導 page
//                           (ConductionPage), curve export (model/curve_table.h)
//   form1_language.cpp      the 表示言語 / Language menu
#pragma once

#include "mainwindow/file_dialog_memory.h"
#include "mainwindow/run_names.h"
#include "mainwindow/run_start_count.h"
#include "mainwindow/sweep_feed.h"
#include "model/carrier_model.h"
#include "model/input_fields.h"
#include "model/line_store.h"
#include "model/neutrality.h"
#include "model/point_log.h"
#include "model/teaching_aids.h"
#include "model/transport.h"
#include "platform/language.h"
#include "worker/run_thread.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <span>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QWindow;
class ChartWidget;
class TForm2;
class TForm3;
class ParameterFields;
class EdgeAnchors;
class ExplainWindow;
class MeasuredData;
struct MeasuredImport;
class SweepProgress;
class AidCurves;
class FigureExport;
class KeptRuns;
class TextResultCommands;
class ChartEnlargement;
struct ExportHandles;
class WindowFit;
class ChartScaleMenu;
class TransportInputs;
class ConductionPage;
class ModelOptionsPage;

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow, private SweepView {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The About and usage windows shown from the Help menu. Coming back from
    // either of them activates this window (FormActivate).
    void SetAuxWindows(TForm2* about, TForm3* usage);

    // The measured points open beside the model (empty at start-up).
    MeasuredData& Measured() const { return *measured_; }

    // The window's controls under their design names (Edit1, Button2,
    // Chart1, ...), for the pages it hands them to and for tests that drive
    // the window as a user would.
    Ui::TForm1& Controls() const { return *ui; }
    // The hidden text buffer (Memo1) with the latest run's text result.
    const duva::LineStore& TextBuffer() const { return Memo1; }
    // The latest run's worker; nullptr before the first run.
    const RunThread* Worker() const { return worker.get(); }
    // The numbers captured by the latest run command that passed its checks,
    // and the two end-temperature points it solved first.
    const duva::RunParameters& CapturedRun() const { return runParameters; }
    // The parameters the latest run's worker runs (or ran) with.
    const duva::RunParameters& SweepParameters() const { return workerParameters_; }
    const duva::PointResult& StartPoint() const { return startPoint; }
    const duva::PointResult& EndPoint() const { return endPoint; }
    // The open command's reading slot: the last number it read.
    double OpenReadValue() const;
    // The text and the automation handles of the latest spreadsheet export.
    const QString& ExportText() const;
    const ExportHandles& ExportAutomation() const;

    // The fourteen input fields: texts, colours, key filter.
    ParameterFields& Fields() const { return *fields_; }

    // A sweep is under way: its worker exists and the end of its sweep has
    // not been applied yet (held or not).
    bool RunActive() const;
    // Ends the active sweep before its next point, without the end-of-run
    // steps, and drops what it had not delivered. Nothing of it reaches the
    // window afterwards. Does nothing when no sweep is active.
    void EndActiveWorker();

    // The status bar's one panel.
    void SetStatusText(const QString& text);
    QString StatusText() const;

  public slots:
    // Start-up and closing (form1_startup.cpp).
    void FormCreate();
    void FormActivate();
    // Asks "終了してもよろしいですか？"; true when the window may close.
    bool FormCloseQuery();
    void CloseChosen();
    void TutorialChosen();
    void AboutChosen();

    // Run command (form1_runstart.cpp, form1_runprep.cpp).
    void RunClicked();
    void PrepareRun();

    // Run control (form1_runcontrol.cpp).
    void PauseClicked();
    void ResumeClicked();
    void AbortChosen();
    void RunChosen();
    void PauseChosen();
    void ResumeChosen();
    // Brings a running sweep to an end before the window closes.
    void ShutdownRun();
    // Mouse releases over the run buttons, after the click they completed
    // (if any) has been handled.
    void RunButtonReleased();
    void PauseButtonReleased();
    void ResumeButtonReleased();

    // Parameter entry (form1_params.cpp).
    void MaterialChanged();
    // `comboText` (" Ge") chosen in ComboBox1 as a pick from its list would
    // choose it: the material's values, its transport defaults, the fit
    // panel's material rows.
    void ChooseMaterial(const QString& comboText);
    void DetailsToggled();
    void ResultPageChanged();
    // Panel2 is visible exactly when PageControl2 is shown, its page is
    // TabSheet5 and CheckBox1 is unchecked.
    void ApplyReferencePanelRule();
    void DopantExampleChosen();
    void DefaultRangeClicked();
    void AutomaticStepClicked();
    void EndTemperatureChanged();

    // Charts (form1_charts.cpp).
    void ElectronCurveToggled();
    void HoleCurveToggled();
    // Chart1's title for both curves by the doping type (n-type, p-type or
    // intrinsic) of the given densities, or of the last captured run.
    void SetCarrierChartTitleByDoping(const duva::DopingParameters& doping);
    void SetCarrierChartTitleByDoping();

    // Enlargement (form1_enlarge.cpp).
    void EnlargeChosen();
    void RestoreChosen();
    void EnlargeButtonClicked();
    void CarrierChartClicked();

    // Save and open (TextResultCommands, text_result_commands.h).
    void SaveChosen();
    void OpenChosen();

    // Figures and kept runs (form1_figures.cpp).
    void SaveFigureChosen();
    void CopyFigureChosen();
    void PrintChosen();
    void PrintPreviewChosen();
    void ClearKeptRunsChosen();
    // The chart on the front result page; nullptr on the report page.
    ChartWidget* FrontChart() const;
    // Prints the front chart through the print dialog, or shows its preview.
    void PrintFrontChart(bool preview);
    // Teaching aids (form1_aids.cpp).
    void BandEdgesChosen();
    void IntrinsicChosen();
    void ExplainChosen();
    // ヘルプ → 測定値との比較 for the values in the fields.
    void ComparisonChosen();
    void FillDopantPresets();
    void DopantPresetPicked(bool donor, int index);
    // The statistics chosen in the option menu.
    duva::Statistics SelectedStatistics() const;
    // The walk's finish chosen in the option menu (探索を精密解で仕上げる).
    duva::WalkFinish SelectedWalkFinish() const;
    // The degeneracy factors chosen on the モデル page; the original's while
    // a typed value cannot be read (form1_model.cpp).
    duva::DegeneracyFactors SelectedDegeneracy() const;
    // The mobility chosen on the モデル page; false with `message` (Japanese)
    // when the material index field names a material it cannot be used for.
    bool ReadMobility(duva::MobilityModel& model, QString& message) const;
    // The degeneracy warning of the latest finished run ("" when none).
    QString DegeneracyText() const;
    // The charge-balance warning of the latest finished run ("" when none).
    QString BalanceText() const;

    // Chart size on screen (form1_charts.cpp, ChartScaleMenu): one step
    // larger, smaller, or back to normal; the scale the charts are drawn at
    // now.
    void ZoomInChosen();
    void ZoomOutChosen();
    void ZoomResetChosen();
    double ChartScale() const;

    // 解析 → フィット: the fit panel beside the window (WindowFit,
    // window_fit.h, holds it, its curves and the slope readout).
    void FitChosen();
    WindowFit& Fit() const { return *fit_; }
    // Measured data (form1_measured.cpp): the open command, a file opened
    // the same way (as when dropped on the window), the clear command.
    void OpenMeasuredChosen();
    void OpenMeasuredFile(const QString& fileName);
    // ヘルプ → 例題データ: example `index` (examples::Read) opened in one step.
    void OpenExample(int index);
    void ClearMeasuredChosen();

  public:
    // Transport (form1_transport.cpp): the 移動度 page, the 伝導 page, the
    // charts of that page, and the current run's curves as the batch tool's
    // csv (its columns for what the run computed).
    TransportInputs& Transport() const;
    ConductionPage& Conduction() const;
    // The モデル page (form1_model.cpp).
    ModelOptionsPage& ModelOptions() const;
    std::vector<ChartWidget*> ConductionCharts() const;
    // Every chart of the result pages: Chart1, Chart2, Chart3, then the
    // 伝導 page's.
    std::vector<ChartWidget*> KeptRunCharts() const;
    QByteArray CurveCsv() const;
  public slots:
    void ExportCurvesChosen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The window's controls, as the form defines them.
    const std::unique_ptr<Ui::TForm1> ui;

    // Hidden text buffer holding the text result of the latest run.
    duva::LineStore Memo1{"Memo1"};
    // The worker of the latest run. The window owns it and stops and joins it
    // before anything it feeds is destroyed; after its sweep has ended it
    // stays here, inactive, until the next run replaces it.
    std::unique_ptr<RunThread> worker;
    // Numbers captured by the latest run command that passed its checks.
    duva::RunParameters runParameters;
    // Search state of the run command's two end-temperature searches, kept
    // from run to run.
    duva::NeutralityState endpointState;
    duva::PointResult startPoint;
    duva::PointResult endPoint;

    void ConnectHandlers();
    void SetupParameterFields();
    void SetupCharts();
    void SetupAnchors();
    // The 表示言語 / Language menu (form1_language.cpp).
    void SetupLanguageMenu();
    void ChooseLanguage(duva::ui::Language language);
    void ApplyCarrierChartTitles();
    // The carrier chart's left-axis title in figures: the design's title
    // while only n and p can be drawn, else the curves drawn, "n(T), p(T) &
    // ni(T) (cm^-3)"; empty when it is the chart's own.
    QString CarrierFigureAxisTitle() const;

    QPointer<TForm2> form2_;
    QPointer<TForm3> form3_;
    QLabel* statusPanel_ = nullptr;
    ParameterFields* fields_ = nullptr;
    EdgeAnchors* anchors_ = nullptr;
    MeasuredData* measured_ = nullptr;

    // Width and height of a result page as the form draws it: the legends
    // beside the charts keep their distance from its right edge.
    static constexpr QSize kDesignResultPageSize{473, 389};

    // The running sweep (form1_runfeed.cpp).
    void StartWorker();
    // What the sweep feed shows in the window (SweepView).
    void SweepStarted() override;
    void ShowSweepPoints(std::span<const duva::PointResult> points) override;
    void ReplotSweepCharts() override;
    void SweepEnded(const RunThread::Batch& end) override;
    // The sweep's progress in the status bar at `temperature`.
    void ShowSweepProgress(double temperature);
    // The parameter set the current worker runs with.
    duva::RunParameters workerParameters_;
    // Brings the worker's points here; made with the first worker.
    SweepFeed* feed_ = nullptr;
    // The sweep's progress and pause in the status bar.
    std::unique_ptr<SweepProgress> progress_;

    // Run control (form1_runcontrol.cpp). A run command that gets as far as
    // starting a worker has rewritten the report header first; the writes
    // are counted so that a mouse release over Run can tell whether its
    // click started one.
    void RunButtonReleaseStarting();
    RunStartCount runStarts_;

    // The result pages. two layouts (ChartEnlargement, chart_enlargement.h).
    std::unique_ptr<ChartEnlargement> enlargement_;

    // The last name (and file type) chosen in each file dialog of the save
    // and open commands, the measured data and the curve export.
    FileDialogMemory dialogs_;
    // The save and open commands.
    std::unique_ptr<TextResultCommands> fileCommands_;

    // Figures and kept runs (form1_figures.cpp).
    void SetupFigureCommands();
    void UpdateFigureCommands();
    // What names a run with these inputs beside the others.
    RunSummary SummariseRun(const duva::FieldTexts& texts) const;
    // At the start of a run, before the curves are emptied: keeps the
    // previous run's curves when 前回の結果を残す is checked.
    void KeepPreviousRun(const duva::FieldTexts& texts);
    // The figure's left-axis title of the carrier chart.
    void PrepareFigure();
    // The figure commands' file dialog state.
    std::unique_ptr<FigureExport> figureExport_;
    // The runs kept on the result charts (KeptRunCharts) and their names.
    std::unique_ptr<KeptRuns> keptRuns_;
    // Teaching aids (form1_aids.cpp).
    void SetupTeachingAids();
    void PrepareTeachingAids();
    void AddTeachingAidPoints(std::span<const duva::PointResult> points);
    void FinishTeachingAids();
    void ApplyAidDensityVisibility();
    // The aids' curves, the degeneracy and the charge-balance warnings.
    std::unique_ptr<AidCurves> aids_;
    // Chart size on screen: the three items of the オプション menu.
    std::unique_ptr<ChartScaleMenu> chartScale_;
    // The points of the current run so far, as the report table holds them,
    // for series switched on after the points arrived.
    std::vector<duva::PointResult> RunPointsSoFar() const;
    // The fit panel beside the window (form1_startup.cpp makes it).
    WindowFit* fit_ = nullptr;
    // Measured data (form1_measured.cpp).
    void SetupMeasured();
    // Chart1's marks for the points open, or none.
    void ShowMeasuredPoints();
    void TakeMeasuredImport(MeasuredImport import);
    // Transport (form1_transport.cpp).
    void SetupTransport();
    // At the run command, after the input checks: false when the sweep has
    // more points than the window can keep (the message shown, the step
    // marked; form1_runstart.cpp).
    bool CheckSweepSize();
    // At the run command, after the other checks: false when a transport
    // value is refused (its message shown, its field marked).
    bool CheckTransportInputs();
    void PrepareTransport();
    void AddTransportPoints(std::span<const duva::PointResult> points);
    // The 伝導 page's marks for measured R_H or rho: shown while transport
    // is on or the page shows a transport run. True when shown.
    bool ShowConductionMeasured();
    TransportInputs* transportInputs_ = nullptr;
    ConductionPage* conduction_ = nullptr;

    // The モデル page (form1_model.cpp).
    void SetupModelOptions();
    // At the run command, after the input checks: false when a typed factor
    // is refused (its message shown, its field marked); else the run's
    // factors are set.
    bool CheckModelOptions();
    ModelOptionsPage* modelOptions_ = nullptr;
};
