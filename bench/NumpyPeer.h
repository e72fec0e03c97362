#pragma once
// bench/numpy_engine.py's plain formulation of a run, in a Python embedded in
// the benchmark, so that each of its calls can be timed right beside an
// engine run of the same signals.

#include <string>
#include <vector>

class NumpyPeer {
public:
    // Starts Python and imports numpy_engine.py from `folder`. Without
    // Python or NumPy, Ready() is false and Error() says why.
    explicit NumpyPeer(const std::string& folder);
    ~NumpyPeer();
    NumpyPeer(const NumpyPeer&) = delete;
    NumpyPeer& operator=(const NumpyPeer&) = delete;

    bool Ready() const { return m_plainRun != nullptr; }
    const std::string& Error() const { return m_error; }

    // The next calls run `scheme` (ASK, ..., QAM16) at the dialog's
    // defaults with simTime seconds.
    bool Prepare(const std::string& scheme, double simTime);

    // One call; returns its time in seconds, or a negative value on error.
    double TimedCall();

    // Signal 0 (levels), 1 (carrier) or 2 (modulated) of the last call.
    std::vector<double> LastSignal(int which) const;

private:
    void Fail(const char* what);

    void* m_plainRun = nullptr;  // PyObject*, kept out of this header
    void* m_arguments = nullptr;
    void* m_lastResult = nullptr;
    std::string m_error;
};
