// Usage: node validate.js VALIDATOR_FOLDER FILE.glb
// Prints the validator's count of errors and then each error, one a line.
const fs = require('fs');
const validator = require(process.argv[2]);

validator.validateBytes(new Uint8Array(fs.readFileSync(process.argv[3])), {maxIssues: 50})
    .then((report) => {
        console.log(report.issues.numErrors);
        for (const message of report.issues.messages)
            if (message.severity === 0) console.log(`${message.code} ${message.pointer || ''}: ${message.message}`);
    })
    .catch((error) => {
        console.log(-1);
        console.log(String(error));
    });
