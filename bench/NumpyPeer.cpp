// Python.h comes first: it sets feature macros for the standard headers.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "NumpyPeer.h"

#include <chrono>

namespace {

PyObject* Object(void* p)
{
    return static_cast<PyObject*>(p);
}

} // namespace

NumpyPeer::NumpyPeer(const std::string& folder)
{
    Py_Initialize();
    PyObject* path = PySys_GetObject("path");  // borrowed
    PyObject* where = PyUnicode_FromString(folder.c_str());
    // PyList_Insert takes its own reference, so ours is released on both paths. Index 0 puts the
    // folder ahead of other modules of the same name.
    if (!path || !where || PyList_Insert(path, 0, where) != 0) {
        Py_XDECREF(where);
        Fail("sys.path");
        return;
    }
    Py_DECREF(where);
    PyObject* module = PyImport_ImportModule("numpy_engine");
    if (!module) {
        Fail("import numpy_engine");
        return;
    }
    // Set last, so Ready() holds only once import and lookup have both succeeded.
    m_plainRun = PyObject_GetAttrString(module, "plain_run");
    Py_DECREF(module);
    if (!m_plainRun)
        Fail("numpy_engine.plain_run");
}

NumpyPeer::~NumpyPeer()
{
    // The references must go before the interpreter does; the X forms accept the nulls a failed
    // start leaves.
    Py_XDECREF(Object(m_lastResult));
    Py_XDECREF(Object(m_arguments));
    Py_XDECREF(Object(m_plainRun));
    Py_FinalizeEx();
}

void NumpyPeer::Fail(const char* what)
{
    m_error = what;
    if (PyErr_Occurred()) {
        PyObject *type, *value, *traceback;
        // Fetching clears the pending error and hands over three references, any of which may be
        // null.
        PyErr_Fetch(&type, &value, &traceback);
        if (PyObject* text = value ? PyObject_Str(value) : nullptr) {
            if (const char* utf8 = PyUnicode_AsUTF8(text))
                m_error += std::string(": ") + utf8;
            Py_DECREF(text);
        }
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
        // Drops an error raised while the message itself was being converted.
        PyErr_Clear();
    }
}

bool NumpyPeer::Prepare(const std::string& scheme, double simTime)
{
    PyObject* module = PyImport_ImportModule("numpy_engine");
    PyObject* defaults = module ? PyObject_CallMethod(module, "defaults", "d", simTime) : nullptr;
    Py_XDECREF(module);
    if (!defaults) {
        Fail("numpy_engine.defaults");
        return false;
    }
    Py_XDECREF(Object(m_arguments));
    // N gives the tuple our reference to defaults, so it is not released here.
    m_arguments = Py_BuildValue("(Ns)", defaults, scheme.c_str());
    return m_arguments != nullptr;
}

double NumpyPeer::TimedCall()
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    PyObject* result = PyObject_CallObject(Object(m_plainRun), Object(m_arguments));
    const Clock::time_point end = Clock::now();
    // The previous result is freed after the second clock reading, so its release is not timed. A
    // failed call leaves m_lastResult null, and LastSignal then returns an empty vector.
    Py_XDECREF(Object(m_lastResult));
    m_lastResult = result;
    if (!result) {
        Fail("plain_run");
        return -1.0;
    }
    return std::chrono::duration<double>(end - start).count();
}

std::vector<double> NumpyPeer::LastSignal(int which) const
{
    std::vector<double> values;
    PyObject* array = m_lastResult ? PySequence_GetItem(Object(m_lastResult), which) : nullptr;
    PyObject* list = array ? PyObject_CallMethod(array, "tolist", nullptr) : nullptr;
    // A null list skips the loop. The items are borrowed from the list, so only list and array are
    // released.
    for (Py_ssize_t i = 0; list && i < PyList_Size(list); ++i)
        values.push_back(PyFloat_AsDouble(PyList_GetItem(list, i)));
    Py_XDECREF(list);
    Py_XDECREF(array);
    return values;
}
