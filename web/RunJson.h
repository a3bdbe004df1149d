#pragma once
// The batch tool's JSON report without Qt: what `zureva-batch --json
// --fixed-metrics [OPTIONS] FILE` prints and its exit status, for the browser
// and for Node. The options that change the report are those of the tool
// (--decimal, --cover, --stirrup-option, --search and the second-order ones);
// --json and --fixed-metrics are implied; the identification and the date,
// which only the PDF report shows, are taken and left unused; the options
// that write files are refused, since there is no file system to write to.
#include <optional>
#include <string>
#include <vector>

struct RunJsonOutput {
    int exitStatus = 0; // 0 "Ok", 1 "erro", 2 a usage or file error
    std::string out;    // standard output: the JSON text and its line end
    std::string err;    // standard error: "zureva-batch: ..." lines
};

// Runs as the tool does from the current folder (its "Padrão.txt" first when
// there is one). With fileBytes, those are the values file named by the
// positional argument (the browser has no file system); without, the
// positional file is read.
RunJsonOutput runJson(const std::vector<std::string>& args,
                      const std::optional<std::string>& fileBytes);
